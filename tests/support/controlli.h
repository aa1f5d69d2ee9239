#pragma once
// A window's table of control names against the window as built: every
// listed control is there under its name, each index once, and the window
// holds no other control of that name.

#include "platform/ui/controlli.h"

#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <span>

namespace test_support {

// What is wrong, one line a name; empty when the window matches its table.
[[nodiscard]] inline QStringList controlliDifformi(const QWidget& finestra,
                                                   std::span<const ui::VoceControllo> tabella) {
    QStringList difformi;
    for (const auto& voce : tabella) {
        const QString nome = ui::nomeControllo(voce.nome);
        const QRegularExpression forma(
            QStringLiteral("^%1(\\(\\d+\\))?$").arg(QRegularExpression::escape(nome)));
        QStringList trovati;
        for (const QWidget* w : finestra.findChildren<QWidget*>(forma))
            if (w->window() == &finestra)
                trovati << w->objectName();
        const int attesi = voce.indici == 0 ? 1 : voce.indici;
        const bool indicizzato = voce.indici != 0;
        const bool formaGiusta = std::all_of(trovati.cbegin(), trovati.cend(), [&](const QString& t) {
            return t.contains(u'(') == indicizzato;
        });
        const qsizetype presenti = trovati.size();
        if (presenti != attesi || trovati.removeDuplicates() != 0 || !formaGiusta)
            difformi
                << QStringLiteral("%1: %2 expected, found %3").arg(nome).arg(attesi).arg(trovati.join(u' '));
    }
    return difformi;
}

} // namespace test_support
