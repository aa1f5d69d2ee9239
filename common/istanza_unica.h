#pragma once
// One running copy of a program per data folder: a lock inside the data
// folder, and a local socket in the user's runtime folder (keyed by the data
// folder) through which a later start asks the running copy to show its window.

#include <QString>

#include <functional>

class QSocketNotifier;

namespace ZumaroCommonModule {

class IstanzaUnica {
public:
    // `programma` names the lock ("pirn"); `cartellaDati` is the data folder
    // the copy works in. `cartellaBlocchi`: where the socket goes (empty: the
    // user's runtime folder), and the lock when the data folder cannot hold it.
    IstanzaUnica(const QString& programma, const QString& cartellaDati, const QString& cartellaBlocchi = {});
    ~IstanzaUnica();
    IstanzaUnica(const IstanzaUnica&) = delete;
    IstanzaUnica& operator=(const IstanzaUnica&) = delete;

    // True when this copy holds the lock: it is the only one running.
    [[nodiscard]] bool prima() const { return prima_; }
    // In the first copy: `mostra` runs each time a later start asks for the window.
    void allaRichiesta(std::function<void()> mostra);
    // In a later copy: asks the first to bring its window forward. False when
    // it did not answer in time (the caller then says that it is running).
    [[nodiscard]] bool chiediPrimoPiano(int millisecondi = 2000) const;

    [[nodiscard]] QString percorsoBlocco() const { return bloccoPercorso_; }
    // In a later copy: the computer whose copy holds the lock, when it is not this one (a data folder
    // shared over the network); empty for a copy of this computer or a holder that left no name.
    // Its window cannot be asked for from here: the caller names that computer instead.
    [[nodiscard]] QString computerDelTitolare() const { return computerTitolare_; }

private:
    QString base_;
    QString bloccoPercorso_;
    // The open lock file, held by a lock the system frees when the process ends, crashed or not.
    int blocco_ = -1;
    QString presa_;    // the socket a later start asks through
    int ascolto_ = -1; // listening on it, in the first copy
    QSocketNotifier* avviso_ = nullptr;
    std::function<void()> mostra_;
    bool prima_ = false;
    QString computerTitolare_;
};

} // namespace ZumaroCommonModule
