// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the game and the bare reference window alternately, each to its first frame, and prints
// the medians side by side; then the counter's own figures. Linux: it uses fork, exec and wait4.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Qt warns at every start when XDG_RUNTIME_DIR is unset (as under CI): the programs measured
// get a private one, mode 0700 as mkdtemp makes it, removed at the end.
class DossierDExecution {
public:
    DossierDExecution() {
        const char* existant = std::getenv("XDG_RUNTIME_DIR");
        if (existant != nullptr && *existant != '\0') {
            return;
        }
        std::string modele =
            (std::filesystem::temp_directory_path() / "brivane-bench-XXXXXX").string();
        if (mkdtemp(modele.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        chemin_ = modele;
        setenv("XDG_RUNTIME_DIR", chemin_.c_str(), 1);
    }
    ~DossierDExecution() {
        if (!chemin_.empty()) {
            std::error_code ignoree;
            std::filesystem::remove_all(chemin_, ignoree);
        }
    }
    DossierDExecution(const DossierDExecution&) = delete;
    DossierDExecution& operator=(const DossierDExecution&) = delete;

private:
    std::string chemin_;
};

struct Mesure {
    double millisecondes;
    long pointeKio; // peak resident set
};

Mesure lancer(const std::string& programme) {
    const auto debut = std::chrono::steady_clock::now();
    const pid_t enfant = fork();
    if (enfant == 0) {
        execl(programme.c_str(), programme.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int statut = 0;
    rusage usage{};
    wait4(enfant, &statut, 0, &usage);
    const std::chrono::duration<double, std::milli> duree =
        std::chrono::steady_clock::now() - debut;
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
        std::fprintf(stderr, "%s failed\n", programme.c_str());
        std::exit(1);
    }
    return {duree.count(), usage.ru_maxrss};
}

template <class T> T mediane(std::vector<T> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s GAME REFERENCE COUNTER\n", argv[0]);
        return 2;
    }
    const DossierDExecution dossier;
    const std::string jeu = argv[1];
    const std::string reference = argv[2];
    // One start's time varies by about 12 % (standard deviation) on a shared machine: the median
    // of this many is steady to about 1 %.
    constexpr int essais = 201;

    lancer(jeu); // warm the file cache for both
    lancer(reference);
    std::vector<double> tempsJeu;
    std::vector<double> tempsReference;
    std::vector<long> memoireJeu;
    std::vector<long> memoireReference;
    for (int i = 0; i < essais; ++i) {
        // Each goes first every other time, so that neither gains from the other's warm-up.
        const bool jeuDAbord = i % 2 == 0;
        const Mesure premier = lancer(jeuDAbord ? jeu : reference);
        const Mesure second = lancer(jeuDAbord ? reference : jeu);
        const Mesure& j = jeuDAbord ? premier : second;
        const Mesure& r = jeuDAbord ? second : premier;
        tempsJeu.push_back(j.millisecondes);
        tempsReference.push_back(r.millisecondes);
        memoireJeu.push_back(j.pointeKio);
        memoireReference.push_back(r.pointeKio);
    }
    const double tj = mediane(tempsJeu);
    const double tr = mediane(tempsReference);
    const long mj = mediane(memoireJeu);
    const long mr = mediane(memoireReference);

    std::printf("| figure | game | reference | game / reference |\n|---|---|---|---|\n");
    std::printf("| start to first frame, median of %d | %.1f ms | %.1f ms | %.3f |\n", essais, tj,
                tr, tj / tr);
    std::printf("| peak memory (max RSS), median of %d | %ld KiB | %ld KiB | %.3f |\n\n", essais,
                mj, mr, static_cast<double>(mj) / static_cast<double>(mr));
    std::fflush(stdout);

    std::printf("| counter figure | value |\n|---|---|\n");
    std::fflush(stdout);
    lancer(argv[3]); // a child, so that the runtime folder is removed after it
    return 0;
}
