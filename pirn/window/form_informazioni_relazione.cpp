/*
 * Edits the six label and value pairs of the report and the ticked works of each category, and
 * writes them back to the state on "Ok" alone. The constructor builds the controls and ends with
 * Form_Load, which copies the state into them; Command1_Click copies them back by position. While
 * the code itself sets ticks, inControllo_ keeps the tree's change signal from starting
 * TreeViewImpianti_NodeCheck again. The layout is computed by hand: resizeEvent adds the growth
 * beyond the design size to the design measures, and ResetDimensioni restores them.
 * MostraInformazioniRelazione is the way in and marks the state as unsaved.
 */
#include "pirn/window/form_informazioni_relazione.h"
#include "righe/pirn.h"

#include "platform/ui/controlli.h"
#include "platform/ui/twips.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace pirn::window {

namespace {

// Outer size of the window at design, in twips, and its client area.
constexpr int kLarghezzaEsterna = 13230, kAltezzaEsterna = 9225;
// The differences, 120 twips in width and 510 in height, stand for the window's border and title
// bar; resizeEvent adds them to the client size before comparing with the outer size.
constexpr int kLarghezzaInterna = 13110, kAltezzaInterna = 8715;

const QColor kBlu(22, 37, 75);

// The size is set through setPointSizeF because setPointSize takes whole points only.
QFont verdana(bool grassetto, bool corsivo) {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(8.25);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

// Screen order of the pairs and the tops of their label and value boxes.
struct Posto {
    // coppia is the pair's index in Text2, in Text1 and in InfoRelazione; the other two are y
    // positions in twips.
    int coppia, etichetta, valore;
};
// Pair 2 stands above pair 1 on screen while the indexes stay those of the state. The boxes are
// created in this order too, which gives the Tab order. Each value box starts 285 twips below its
// label, the label's height.
constexpr std::array<Posto, 6> kPosti = {
    {{0, 360, 645}, {2, 1200, 1485}, {1, 2160, 2445}, {3, 3240, 3525}, {4, 4200, 4485}, {5, 5160, 5445}}};

} // namespace

// Called once every control exists, as it reads the pointers and not the layout.
void FormInformazioniGeneraliRelazione::nominaControlli() {
    using ui::nomina;
    nomina(FrameInfo, "FrameInfo");
    nomina(FrameImpianti, "FrameImpianti");
    for (std::size_t i = 0; i < Text2.size(); ++i)
        nomina(Text2[i], "Text2", static_cast<int>(i));
    for (std::size_t i = 0; i < Text1.size(); ++i)
        nomina(Text1[i], "Text1", static_cast<int>(i));
    nomina(Text1Note, "Text1Note");
    nomina(TreeViewImpianti, "TreeViewImpianti");
    for (std::size_t i = 0; i < Command1.size(); ++i)
        nomina(Command1[i], "Command1", static_cast<int>(i));
}
FormInformazioniGeneraliRelazione::FormInformazioniGeneraliRelazione(const dao::MessageTable& messaggi,
                                                                     engine::StatoCalcolo& st,
                                                                     QWidget* parent)
    : QDialog(parent), m_(messaggi), st_(st) {
    setWindowTitle(QStringLiteral("ZUMAROpro - Informazioni generali relazione"));
    setSizeGripEnabled(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(sfondo);
    setAutoFillBackground(true);
    // The window can shrink to half its design size; below the design size the controls keep their
    // measures and are cut off, as resizeEvent only lets them grow.
    setMinimumSize(ui::twipsToPixels(kLarghezzaInterna) / 2, ui::twipsToPixels(kAltezzaInterna) / 2);
    resize(ui::twipsToPixels(kLarghezzaInterna), ui::twipsToPixels(kAltezzaInterna));

    auto cornice = [this](const QString& titolo, int x, int y, int w, int h) {
        auto* g = new QGroupBox(titolo, this);
        g->setGeometry(ui::twipsRect(x, y, w, h));
        // Children inherit a group box's font, so the labels, value boxes and tree set their own
        // below.
        g->setFont(verdana(false, true));
        QPalette p = g->palette();
        p.setColor(QPalette::WindowText, kBlu);
        g->setPalette(p);
        return g;
    };
    FrameInfo = cornice(QStringLiteral("Informazioni progetto"), 120, 120, 6015, 7935);
    FrameImpianti = cornice(QStringLiteral("Interventi eseguiti sugli impianti"), 6240, 120, 6735, 7935);

    for (const Posto& p : kPosti) {
        auto* etichetta = new QLineEdit(FrameInfo);
        etichetta->setGeometry(ui::twipsRect(120, p.etichetta, 1815, 285));
        etichetta->setFrame(false);
        // A caption, not data: no focus, no typing, out of the Tab chain.
        etichetta->setReadOnly(true);
        etichetta->setFocusPolicy(Qt::NoFocus);
        etichetta->setFont(verdana(true, false));
        QPalette pe = etichetta->palette();
        pe.setColor(QPalette::Base, kBlu);
        pe.setColor(QPalette::Text, Qt::white);
        etichetta->setPalette(pe);
        Text2[static_cast<std::size_t>(p.coppia)] = etichetta;
        // A label longer than its design box widens, up to the value box, rather than being cut.
        QObject::connect(etichetta, &QLineEdit::textChanged, etichetta, [etichetta](const QString& t) {
            // The text width plus 10 pixels, held between 1815 and 5775 twips. The connection is
            // made before Form_Load sets the texts, so loaded labels are widened as well.
            const int serve = QFontMetrics(etichetta->font()).horizontalAdvance(t) + 10;
            etichetta->resize(std::clamp(serve, ui::twipsToPixels(1815), ui::twipsToPixels(5775)),
                              etichetta->height());
            // Shows the start of a text that is too long even for the widest box.
            etichetta->setCursorPosition(0);
        });
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(8.25);
        QWidget* valore = nullptr;
        // Pair 5 is the multi-line note: it has its own member, and Form_Load, valore and
        // ResetDimensioni treat it apart from Text1.
        if (p.coppia == 5) {
            Text1Note = new QPlainTextEdit(FrameInfo);
            Text1Note->setGeometry(ui::twipsRect(120, p.valore, 5775, 885));
            Text1Note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // Tab goes on to the next box, as from every other one: a tab character is no part of a date.
            Text1Note->setTabChangesFocus(true);
            valore = Text1Note;
        } else {
            auto* t = new QLineEdit(FrameInfo);
            t->setGeometry(ui::twipsRect(120, p.valore, 5775, 285));
            Text1[static_cast<std::size_t>(p.coppia)] = t;
            valore = t;
        }
        valore->setFont(arial);
        QPalette pv = valore->palette();
        pv.setColor(QPalette::Text, kBlu);
        valore->setPalette(pv);
    }

    TreeViewImpianti = new QTreeWidget(FrameImpianti);
    TreeViewImpianti->setGeometry(ui::twipsRect(120, 360, 6375, 7335));
    TreeViewImpianti->setHeaderHidden(true);
    TreeViewImpianti->setFont(verdana(false, false));
    TreeViewImpianti->setColumnCount(1);
    // itemChanged is emitted for changes made by code as well as by the user, hence the test of
    // inControllo_.
    QObject::connect(TreeViewImpianti, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        if (!inControllo_)
            TreeViewImpianti_NodeCheck(item);
    });

    // "Ok" is created first and so comes first in the Tab order, while the indexes stay 0 for
    // "Annulla" and 1 for "Ok".
    for (int i : {1, 0}) {
        auto* b = new QPushButton(i == 1 ? QStringLiteral("Ok") : QStringLiteral("Annulla"), this);
        b->setGeometry(ui::twipsRect(i == 1 ? 10680 : 11880, 8160, 1095, 375));
        b->setFont(verdana(false, false));
        QObject::connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[static_cast<std::size_t>(i)] = b;
    }
    nominaControlli();
    Command1[1]->setDefault(true);
    // Last step: it writes into every control made above.
    Form_Load();
}

void FormInformazioniGeneraliRelazione::Form_Load() {
    // An empty message row leaves the Italian text set by the constructor in place.
    if (!m_(riga::kInformazioniGeneraliRelazione).isEmpty()) {
        setWindowTitle(QStringLiteral("ZUMAROpro - ") + m_(riga::kInformazioniGeneraliRelazione));
        FrameInfo->setTitle(m_(riga::kInformazioniGeneraliRelazione));
    }
    if (!m_(riga::kInterventiEseguitiImpianti).isEmpty())
        FrameImpianti->setTitle(m_(riga::kInterventiEseguitiImpianti));
    if (!m_(riga::kAnnulla).isEmpty())
        Command1[0]->setText(m_(riga::kAnnulla));
    for (int i = 0; i < 6; ++i) {
        // Row 0 of InfoRelazione holds the labels and row 1 the values, with six entries each.
        Text2[static_cast<std::size_t>(i)]->setText(
            QString::fromStdString(st_.InfoRelazione[0][static_cast<std::size_t>(i)]));
        const QString v = QString::fromStdString(st_.InfoRelazione[1][static_cast<std::size_t>(i)]);
        // The state keeps line ends as CR LF while the text box works with LF; valore makes the
        // reverse change.
        if (i == 5)
            Text1Note->setPlainText(QString(v).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        else
            Text1[static_cast<std::size_t>(i)]->setText(v);
    }
    // Filling the tree emits itemChanged for the items; without the flag the category ticks would
    // be worked out from half-loaded lists.
    inControllo_ = true;
    TreeViewImpianti->clear();
    // Items are added in the order of the state, and Command1_Click relies on that order to find
    // the works again.
    for (const auto& c : st_.CategorieInterventi) {
        auto* radice = new QTreeWidgetItem(TreeViewImpianti, {QString::fromStdString(c.Titolo)});
        QFont grassetto = radice->font(0);
        grassetto.setBold(true);
        radice->setFont(0, grassetto);
        radice->setFlags(radice->flags() | Qt::ItemIsUserCheckable);
        bool tutti = true;
        for (const auto& lavoro : c.Interventi) {
            auto* figlio = new QTreeWidgetItem(radice, {QString::fromStdString(lavoro.Nome)});
            figlio->setFlags(figlio->flags() | Qt::ItemIsUserCheckable);
            figlio->setCheckState(0, lavoro.Selezionato ? Qt::Checked : Qt::Unchecked);
            tutti = tutti && lavoro.Selezionato;
        }
        // The category's tick is derived and not stored: two selected works and one unselected
        // leave it clear. A category with no works keeps tutti true and shows as ticked.
        radice->setCheckState(0, tutti ? Qt::Checked : Qt::Unchecked);
        radice->setExpanded(false);
    }
    inControllo_ = false;
}

// Keeps a category and its works in step after a tick: a category passes its state down, a work
// has its category worked out anew. The flag must be cleared on every way out, or later ticks
// would be ignored.
void FormInformazioniGeneraliRelazione::TreeViewImpianti_NodeCheck(QTreeWidgetItem* node) {
    // Ticks set here raise no further check.
    inControllo_ = true;
    // An item without a parent is a category.
    if (!node->parent()) {
        for (int i = 0; i < node->childCount(); ++i)
            node->child(i)->setCheckState(0, node->checkState(0));
    } else {
        QTreeWidgetItem* categoria = node->parent();
        // There is no half-ticked state: clearing one of three works clears the category, and
        // ticking the last missing one ticks it again.
        bool tutti = true;
        for (int i = 0; i < categoria->childCount(); ++i)
            tutti = tutti && categoria->child(i)->checkState(0) == Qt::Checked;
        categoria->setCheckState(0, tutti ? Qt::Checked : Qt::Unchecked);
    }
    inControllo_ = false;
}

// Returns the value of pair i, 0 to 5, in the form the state keeps, with CR LF in the note.
QString FormInformazioniGeneraliRelazione::valore(int i) const {
    if (i == 5)
        return Text1Note->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return Text1[static_cast<std::size_t>(i)]->text();
}

void FormInformazioniGeneraliRelazione::Command1_Click(int indice) {
    // Any index but 1 cancels; nothing has been written to the state up to here, so there is
    // nothing to undo.
    if (indice != 1) {
        reject();
        return;
    }
    // Labels go straight into row 0, values through ImpostaInfoRelazione. The labels are
    // read-only, so they return as Form_Load set them.
    for (int i = 0; i < 6; ++i) {
        st_.InfoRelazione[0][static_cast<std::size_t>(i)] =
            Text2[static_cast<std::size_t>(i)]->text().toStdString();
        st_.ImpostaInfoRelazione(i, valore(i).toStdString());
    }
    // Tree and state are matched by position, not by name, so the categories must keep their order
    // while the dialog is open. The double bound stops at the shorter of the two.
    for (int c = 0;
         c < TreeViewImpianti->topLevelItemCount() && c < static_cast<int>(st_.CategorieInterventi.size());
         ++c) {
        QTreeWidgetItem* radice = TreeViewImpianti->topLevelItem(c);
        auto& lavori = st_.CategorieInterventi[static_cast<std::size_t>(c)].Interventi;
        // Only the ticks of the works are stored; Form_Load works out the category's tick from
        // them.
        for (int w = 0; w < radice->childCount() && w < static_cast<int>(lavori.size()); ++w)
            lavori[static_cast<std::size_t>(w)].Selezionato = radice->child(w)->checkState(0) == Qt::Checked;
    }
    // Comes after the writes, so the caller finds a complete state when exec returns.
    accept();
}

// Restores one axis at a time: true sets widths and x positions, false sets heights and y
// positions. resizeEvent can so stretch one direction while the other is at its design size.
void FormInformazioniGeneraliRelazione::ResetDimensioni(bool Orizzontale) {
    if (Orizzontale) {
        FrameInfo->resize(ui::twipsToPixels(6015), FrameInfo->height());
        FrameImpianti->setGeometry(ui::twipsToPixels(6240), FrameImpianti->y(), ui::twipsToPixels(6735),
                                   FrameImpianti->height());
        for (QLineEdit* t : Text1)
            t->resize(ui::twipsToPixels(5775), t->height());
        Text1Note->resize(ui::twipsToPixels(5775), Text1Note->height());
        TreeViewImpianti->resize(ui::twipsToPixels(6375), TreeViewImpianti->height());
        Command1[1]->move(ui::twipsToPixels(10680), Command1[1]->y());
        Command1[0]->move(ui::twipsToPixels(11880), Command1[0]->y());
    } else {
        FrameInfo->resize(FrameInfo->width(), ui::twipsToPixels(7935));
        // Takes the height just given to FrameInfo, so the order of the two lines matters.
        FrameImpianti->resize(FrameImpianti->width(), FrameInfo->height());
        TreeViewImpianti->resize(TreeViewImpianti->width(), ui::twipsToPixels(7335));
        for (QPushButton* b : Command1)
            b->move(b->x(), ui::twipsToPixels(8160));
    }
}

// A hidden widget receives its resize event when it is shown, so the resize in the constructor
// does not get here before the controls exist.
void FormInformazioniGeneraliRelazione::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The window's outer size as the layout rules count it.
    const double W = event->size().width() * ui::kTwipsPerPixel + (kLarghezzaEsterna - kLarghezzaInterna);
    const double H = event->size().height() * ui::kTwipsPerPixel + (kAltezzaEsterna - kAltezzaInterna);
    if (W > kLarghezzaEsterna) {
        // The growth is rounded to an even number of twips: 3 extra gives 1.5, rounded to 2, so d
        // = 4; 1 extra gives 0.5, rounded to 0, so d = 0.
        const double d = 2 * std::nearbyint((W - kLarghezzaEsterna) / 2); // halves to even
        // All extra width goes to the frame with the tree, and the buttons move right by the same
        // amount; FrameInfo keeps its width.
        FrameImpianti->resize(ui::twipsToPixels(6735 + d), FrameImpianti->height());
        TreeViewImpianti->resize(ui::twipsToPixels(6375 + d), TreeViewImpianti->height());
        Command1[1]->move(ui::twipsToPixels(10680 + d), Command1[1]->y());
        Command1[0]->move(ui::twipsToPixels(11880 + d), Command1[0]->y());
    } else {
        ResetDimensioni(true);
    }
    if (H > kAltezzaEsterna) {
        // Rounded to whole twips, without the halving used for the width. Both frames and the tree
        // grow by e and the buttons move down; the boxes inside FrameInfo stay where they are.
        const double e = std::nearbyint(H - kAltezzaEsterna);
        FrameInfo->resize(FrameInfo->width(), ui::twipsToPixels(7935 + e));
        FrameImpianti->resize(FrameImpianti->width(), FrameInfo->height());
        for (QPushButton* b : Command1)
            b->move(b->x(), ui::twipsToPixels(8160 + e));
        TreeViewImpianti->resize(TreeViewImpianti->width(), ui::twipsToPixels(7335 + e));
    } else {
        ResetDimensioni(false);
    }
}

// Runs the dialog modally and returns true only after "Ok"; on false the state is unchanged.
bool MostraInformazioniRelazione(const dao::MessageTable& messaggi, engine::StatoCalcolo& st,
                                 QWidget* owner) {
    // Lives on the stack, so the dialog must not be given WA_DeleteOnClose.
    FormInformazioniGeneraliRelazione f(messaggi, st, owner);
    if (f.exec() != QDialog::Accepted)
        return false;
    // "Ok" marks the state as unsaved even if the user changed nothing, as old and new values are
    // not compared.
    st.SegnaNonSalvato();
    return true;
}

} // namespace pirn::window
