// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The seconds counter of the real window, timed: how close each tick lands to k seconds after
// the draw over 120 s, and what the program costs in CPU time and wake-ups over 10 s with the
// counter stopped and with it running. Prints rows of the benchmark's table.
#include "form1.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

struct Cout {
    double cpuSecondes;
    long reveils; // context switches of all the process's threads
};

long reveilsDuProcessus() {
    long total = 0;
    for (const auto& tache : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream statut(tache.path() / "status");
        std::string ligne;
        while (std::getline(statut, ligne)) {
            if (ligne.starts_with("voluntary_ctxt_switches:") ||
                ligne.starts_with("nonvoluntary_ctxt_switches:")) {
                total += std::stol(ligne.substr(ligne.find(':') + 1));
            }
        }
    }
    return total;
}

Cout coutActuel() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto secondes = [](timeval t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return {secondes(usage.ru_utime) + secondes(usage.ru_stime), reveilsDuProcessus()};
}

void attendre(int millisecondes) {
    QEventLoop boucle;
    QTimer fin;
    fin.setSingleShot(true);
    fin.setTimerType(Qt::PreciseTimer);
    QObject::connect(&fin, &QTimer::timeout, &boucle, &QEventLoop::quit);
    fin.start(millisecondes);
    boucle.exec();
}

void ligneCout(const char* etat, Cout avant, Cout apres) {
    // One wake-up is the measurement's own: the timer that ends the 10 s.
    std::printf("| idle cost over 10 s, counter %s | %.1f ms CPU, %ld wake-ups |\n", etat,
                (apres.cpuSecondes - avant.cpuSecondes) * 1000.0,
                apres.reveils - avant.reveils - 1);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    constexpr int nombreDeTics = 120;

    brivane::Form1 fenetre;
    fenetre.show();
    attendre(1000); // let the window settle

    const Cout avantArret = coutActuel();
    attendre(10000);
    ligneCout("stopped", avantArret, coutActuel());

    auto* sec = fenetre.findChild<QLineEdit*>(QStringLiteral("sec"));
    std::vector<double> ecartsMs;
    QEventLoop boucle;
    Cout avantMarche{};
    Horloge::time_point depart;
    // The loop runs and ends within this scope, so the locals outlive every call of the lambda.
    // clazy:excludeall=lambda-in-connect
    QObject::connect(sec, &QLineEdit::textChanged, &boucle, [&] {
        const auto k = static_cast<double>(ecartsMs.size() + 1);
        const std::chrono::duration<double, std::milli> ecoule = Horloge::now() - depart;
        ecartsMs.push_back(ecoule.count() - (k * 1000.0));
        if (ecartsMs.size() == 10) {
            ligneCout("running", avantMarche, coutActuel());
        }
        if (ecartsMs.size() == nombreDeTics) {
            boucle.quit();
        }
    });
    avantMarche = coutActuel();
    depart = Horloge::now();
    fenetre.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    boucle.exec();

    double somme = 0;
    double pire = 0;
    for (const double ecart : ecartsMs) {
        somme += ecart;
        pire = std::max(pire, std::abs(ecart));
    }
    std::printf("| tick error over %d s: mean | %+.2f ms |\n", nombreDeTics,
                somme / static_cast<double>(ecartsMs.size()));
    std::printf("| tick error over %d s: largest | %.2f ms |\n", nombreDeTics, pire);
    std::printf("| tick error: first tick, last tick | %+.2f ms, %+.2f ms |\n", ecartsMs.front(),
                ecartsMs.back());
    return 0;
}
