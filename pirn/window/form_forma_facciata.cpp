/*
 * Lets the user pick a facade shape and two classes, then takes a click on a variant's picture as
 * the final choice; there is no "Ok" button. Option1_Click remembers the shape in forma_ and loads
 * its pictures, eventFilter turns a mouse release on a picture into Image2_Click, and that asks
 * the engine for the value. An accepted choice goes to the accetta_ callback before the dialog
 * closes. Shapes, classes and variants reach the engine as plain positions, so the order of
 * buttons, list rows and pictures must match the engine's.
 */
#include "pirn/window/form_forma_facciata.h"
#include "righe/pirn.h"

#include "common/pictures.h"
#include "pirn/engine/forma_facciata.h"
#include "platform/ui/controlli.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

namespace pirn::window {

namespace {

const QString kBlu = QStringLiteral("color: rgb(22, 37, 75);");

// Reference figure: facade with a balcony, the line of sight and its height.
QPixmap figuraRiferimento(QSize dim) {
    // Positions mix shares of the size with fixed pixels: at a width of 400 the wall starts at 400
    // * 6 / 10 = 240 and the slab reaches from 170 to 240.
    QPixmap p(dim);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const int w = dim.width(), h = dim.height();
    const QColor blu(22, 37, 75);
    g.setPen(QPen(blu, 2));
    g.fillRect(QRect(w * 6 / 10, 10, 14, h - 20), QColor(200, 200, 200));
    g.drawRect(QRect(w * 6 / 10, 10, 14, h - 20));
    g.fillRect(QRect(w * 6 / 10 - 70, h / 2, 70, 8), QColor(200, 200, 200));
    g.drawRect(QRect(w * 6 / 10 - 70, h / 2, 70, 8));
    g.drawLine(10, h - 10, w - 10, h - 10);
    g.setPen(QPen(Qt::red, 1, Qt::DashLine));
    g.drawLine(30, h - 20, w * 6 / 10, h / 2 - 30);
    g.setPen(blu);
    g.drawLine(w * 6 / 10 + 30, h / 2 - 30, w * 6 / 10 + 30, h - 10);
    g.drawText(QPoint(w * 6 / 10 + 36, (h / 2 + h) / 2), QStringLiteral("h"));
    g.drawText(QPoint(w * 6 / 10 - 60, h / 2 - 6), QString::fromUtf8("α"));
    return p;
}

// The classes of the two lists, in the engine's order, written with the
// symbols of the figure and the numbers in the window's locale.
QStringList classiAssorbimento() {
    const QString a = ui::numberText(0.3), b = ui::numberText(0.9);
    // A value on a limit belongs to one class: 0.3 to the first, 0.9 to the second. The texts are
    // for reading only, as the engine gets just the row number; a changed limit here does not
    // change the calculation.
    return {QString::fromUtf8("α ≤ %1").arg(a), QString::fromUtf8("%1 < α ≤ %2").arg(a, b),
            QString::fromUtf8("α > %1").arg(b)};
}

QStringList classiAltezza() {
    const QString a = ui::numberText(1.5), b = ui::numberText(2.5);
    // Here both limits, 1.5 and 2.5, belong to the middle class.
    return {QStringLiteral("h < %1").arg(a), QString::fromUtf8("%1 ≤ h ≤ %2").arg(a, b),
            QStringLiteral("h > %1").arg(b)};
}

} // namespace

// Reads the member pointers, so the constructor calls it once all controls exist.
void FormFormaFacciata::nominaControlli() {
    using ui::nomina;
    nomina(Image1, "Image1");
    nomina(Label1, "Label1");
    nomina(Label2, "Label2");
    nomina(Label3, "Label3");
    nomina(Combo1, "Combo1");
    nomina(Combo2, "Combo2");
    for (std::size_t i = 0; i < Option1.size(); ++i)
        nomina(Option1[i], "Option1", static_cast<int>(i));
    for (std::size_t i = 0; i < Image2.size(); ++i)
        nomina(Image2[i], "Image2", static_cast<int>(i));
}
FormFormaFacciata::FormFormaFacciata(const dao::MessageTable& m,
                                     std::function<void(float, const std::string&)> accetta, QWidget* owner)
    : QDialog(owner), accetta_(std::move(accetta)) {
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog { background: rgb(240, 240, 240); } QLabel, QRadioButton { ") +
                  kBlu + QStringLiteral(" }"));
    ui::resizeTwips(this, 7455, 6495);
    // Falls back to the Italian text given in the code when the message row is empty. It captures
    // m by reference and is used only inside the constructor.
    auto testo = [&m](int riga, const char* predefinito) {
        return m(riga).isEmpty() ? QString::fromUtf8(predefinito) : m(riga);
    };
    setWindowTitle(testo(riga::kZUMAROproFormaFacciata, "ZUMAROpro - Forma facciata"));
    QFont grassetto(QStringLiteral("Verdana"), 8);
    grassetto.setBold(true);

    Image1 = new QLabel(this);
    ui::placeTwips(Image1, 937, 120, 5580, 2475);
    // The figure is drawn at the label's pixel size, so the label has to be placed first.
    Image1->setPixmap(figuraRiferimento(Image1->size()));
    Label3 = new QLabel(testo(riga::kFiguraRiferimentoDefinizioneParametri,
                              "Figura di riferimento per la definizione dei parametri rilevanti per "
                              "l'isolamento acustico dovuto alla forma della facciata"),
                        this);
    QFont corsivo(QStringLiteral("Verdana"), 7);
    corsivo.setBold(true);
    corsivo.setItalic(true);
    Label3->setFont(corsivo);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignCenter);
    ui::placeTwips(Label3, 240, 2640, 6975, 450);

    Label1 = new QLabel(testo(riga::kAssorbimentoMedioAlfa, "Assorbimento medio, alfa"), this);
    Label1->setFont(grassetto);
    ui::placeTwips(Label1, 240, 3180, 3360, 255);
    Label2 = new QLabel(testo(riga::kAltezzaPuntoVisualeH, "Altezza del punto visuale, h [m]"), this);
    Label2->setFont(grassetto);
    ui::placeTwips(Label2, 3840, 3180, 3375, 255);
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    Combo1->addItems(classiAssorbimento());
    Combo2->addItems(classiAltezza());
    for (QComboBox* c : {Combo1, Combo2}) {
        c->setFont(QFont(QStringLiteral("Arial"), 8));
        c->setEditable(false); // chosen from the list only
        // Typed characters would pick by first letter ("h" picks "h < 1,5"): the
        // lists take none, in the closed box or in the open list.
        c->installEventFilter(this);
        // The open list is a widget of its own and gets the keys itself, so a filter on the closed
        // box would not see them.
        c->view()->installEventFilter(this);
    }
    ui::placeTwips(Combo1, 240, 3480, 3360, 315);
    ui::placeTwips(Combo2, 3840, 3480, 3375, 315);

    // The order is that of engine::FormaFacciata, because the button index is cast to it; the
    // message rows from kNomiForme on must follow the same order.
    const std::array<const char*, 4> forme = {"Facciata piatta", "Ballatoio", "Balcone", "Terrazza"};
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(testo(riga::kNomiForme + i, forme[i]), this);
        Option1[i]->setFont(grassetto);
        ui::placeTwips(Option1[i], 240 + i * 1785, 3960, 1740, 285);
        QObject::connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        Image2[i] = new QLabel(this);
        Image2[i]->setFrameShape(QFrame::Box);
        // Stretches a picture to the square label, whatever its own size.
        Image2[i]->setScaledContents(true);
        // QLabel has no clicked signal; the filter is what makes the pictures selectable.
        Image2[i]->installEventFilter(this);
        ui::placeTwips(Image2[i], 240 + i * 1785, 4380, 1215, 1215);
    }
    nominaControlli();
    Option1[0]->setChecked(true);
    // setChecked does not emit clicked, so the pictures of the first shape are loaded by this
    // call.
    Option1_Click(0);
}

// indice must be a valid FormaFacciata value, 0 to 3 from the buttons. It is stored because
// Image2_Click needs the shape later.
void FormFormaFacciata::Option1_Click(int indice) {
    forma_ = indice;
    const auto forma = static_cast<engine::FormaFacciata>(indice);
    const int n = engine::NumeroImmagini(forma);
    // Visits all four labels, so pictures left by a shape with more variants are cleared. With n =
    // 2, labels 0 and 1 get the pictures numbered 1 and 2, and labels 2 and 3 are emptied.
    for (int i = 0; i < 4; ++i) {
        if (i < n) {
            Image2[i]->setPixmap(ZumaroCommonModule::CaricaImmagine(
                QStringLiteral("Forma facciata/") +
                QString::fromStdString(engine::NomeImmagine(forma, i + 1))));
            Image2[i]->setCursor(Qt::PointingHandCursor);
        } else {
            // An emptied label keeps its frame and its event filter, so a click there still goes
            // to Image2_Click and the engine decides the outcome.
            Image2[i]->clear();
            Image2[i]->unsetCursor();
        }
    }
}

void FormFormaFacciata::Image2_Click(int indice) {
    const auto forma = static_cast<engine::FormaFacciata>(forma_);
    // The variant counts from 1, the list rows from 0: the third picture with the second
    // absorption class and the first height class is asked for as 3, 1, 0.
    const auto scelta =
        engine::CercaDeltaLfs(forma, indice + 1, Combo1->currentIndex(), Combo2->currentIndex());
    // An ignored click changes nothing. A rejected one leaves the dialog open and moves the focus
    // to the height list, so that another class can be chosen.
    switch (scelta.esito) {
    case engine::SceltaFacciata::Esito::Ignorata:
        return;
    case engine::SceltaFacciata::Esito::Rifiutata:
        Combo2->setFocus();
        return;
    case engine::SceltaFacciata::Esito::Accettata:
        // Runs before accept(), so the receiver has the value by the time the dialog's exec
        // returns. The callback must not be empty: calling an empty std::function throws.
        accetta_(scelta.DeltaLfs, scelta.immagine);
        accept();
        return;
    }
}

bool FormFormaFacciata::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (watched == Combo1 || watched == Combo2 || watched == Combo1->view() || watched == Combo2->view())) {
        // Arrow keys carry no text, and Enter, Tab and Escape carry control characters, so they
        // pass and the lists can still be used by keyboard. Space counts as printable and is
        // swallowed too.
        const QString testo = static_cast<QKeyEvent*>(event)->text();
        if (!testo.isEmpty() && testo.at(0).isPrint())
            return true;
    }
    if (event->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < 4; ++i)
            if (watched == Image2[i]) {
                Image2_Click(i);
                // Returning true ends the event here; a handled release may already have closed
                // the dialog.
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

} // namespace pirn::window
