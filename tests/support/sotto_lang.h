#pragma once
// One case of the running test binary run again in a child process under a
// system locale. Qt reads LANG itself, so what the child makes shows whatever
// the system's number locale would change in it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

// The system locales the reports are made under.
inline QStringList langDiProva() {
    return {QStringLiteral("C.UTF-8"), QStringLiteral("it_IT.UTF-8"), QStringLiteral("en_US.UTF-8")};
}

struct EsitoFiglio {
    bool finito = false; // ended within the time
    int codice = -1;
    QString uscita; // what it printed, for the reader of a failure
};

// Runs the cases of `filtro` (a --gtest_filter) under LANG `lang`, with no LC_*
// or LANGUAGE variable, offscreen, and `variabile` set to `cartella`.
inline EsitoFiglio casoSottoLang(const QString& lang, const QString& filtro, const char* variabile,
                                 const QString& cartella, int attesaMs = 240000) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const QString& k : ambiente.keys())
        if (k.startsWith(QLatin1String("LC_")) || k == QLatin1String("LANGUAGE"))
            ambiente.remove(k);
    ambiente.insert(QStringLiteral("LANG"), lang);
    ambiente.insert(QString::fromLatin1(variabile), cartella);
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess figlio;
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    // The binary itself, also before a QApplication exists.
    figlio.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("--gtest_filter=") + filtro});
    EsitoFiglio esito;
    esito.finito = figlio.waitForFinished(attesaMs);
    esito.codice = esito.finito ? figlio.exitCode() : -1;
    esito.uscita = QString::fromLocal8Bit(figlio.readAll());
    return esito;
}

} // namespace testsupport
