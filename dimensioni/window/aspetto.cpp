#include "dimensioni/window/aspetto.h"

#include "platform/ui/twips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QToolButton>

namespace dimensioni {

QFont FontFinestra() {
    QFont font;
    font.setPixelSize(10);
    return font;
}

QString Acapo(const QString& testo, const QFontMetrics& metriche, int larghezza) {
    QStringList righe;
    QString riga;
    for (const QString& parola : testo.split(QLatin1Char(' '))) {
        const QString prova = riga.isEmpty() ? parola : riga + QLatin1Char(' ') + parola;
        if (!riga.isEmpty() && metriche.horizontalAdvance(prova) > larghezza) {
            righe << riga;
            riga = parola;
        } else {
            riga = prova;
        }
    }
    righe << riga;
    return righe.join(QLatin1Char('\n'));
}

QToolButton* PulsanteGrafico(QWidget* parent, const QIcon& icona, double left, double top, double width,
                             double height) {
    auto* button = new QToolButton(parent);
    button->setFont(FontFinestra());
    button->setIcon(icona);
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A click takes the focus, so a box being edited loses it first.
    button->setFocusPolicy(Qt::StrongFocus);
    ui::placeTwips(button, left, top, width, height);
    return button;
}

void TestoPulsante(QToolButton* button, const QString& testo) {
    constexpr int kBordi = 12; // frame and padding of the button, in pixels
    button->setText(Acapo(testo, QFontMetrics(button->font()), button->width() - kBordi));
    button->setAccessibleName(testo);
}

void CentraSulloSchermo(QWidget* finestra) {
    const QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    QRect area = finestra->frameGeometry();
    area.moveCenter(schermo->availableGeometry().center());
    finestra->move(area.topLeft());
}

} // namespace dimensioni
