/*
 * Builds the calculation window in five variants chosen by a type number, then fills, clears,
 * loads and saves its boxes. The constructor lays out geometry, inputs and results, connects the
 * inputs, and only then writes the starting values. Types 1, 3 and 4 work per frequency band,
 * types 0 and 2 with single numbers, so which box pointers exist depends on the type. Data arrives
 * from a project, another calculation's result or a sound source, and is written into the boxes.
 * Two flags, B_AGGIORNATO and B_CALCOLO_VALIDO, together with the sheet foglio_, track whether a
 * result still belongs to those inputs.
 */
#include "qex/window/formcalcolo.h"
#include "platform/runtime/numbers.h"
#include "righe/qex.h"

#include "acoustics/spectrum.h"
#include "common/pictures.h"
#include "platform/ui/numbers.h"
#include "qex/calcoli/tabelle.h"
#include "qex/sorgenti/classsorgente.h"
#include "qex/window/graficorisultati.h"
#include "qex/window/vistastanza.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qex::window {

namespace {

// The same colour as the rgb(22,37,75) written out in the style sheets below; those strings do not
// read this constant, so a change of colour has to be made in both places.
const QColor kTesto(22, 37, 75);

// The label belongs to `parent`, which deletes it, so callers may drop the pointer. The style
// sheet sets the colour only; size and weight come from the font, and `grassetto` false is for
// long notes and row captions.
QLabel* etichetta(const QString& testo, QWidget* parent, bool grassetto = true) {
    auto* l = new QLabel(testo, parent);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(6.75);
    f.setBold(grassetto);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: rgb(22,37,75);"));
    return l;
}

// The background goes into the style sheet through colore.name(), which gives the #rrggbb form:
// kTesto (22, 37, 75) becomes #16254b and the results' orange (255, 128, 0) becomes #ff8000.
QLabel* barra(const QString& testo, const QColor& colore, QWidget* parent) {
    auto* l = new QLabel(testo, parent);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: white; background: %1; padding: 2px 6px;").arg(colore.name()));
    return l;
}

// The width is fixed in pixels, so boxes in one column line up whatever they hold. A later
// setStyleSheet on the box replaces this one whole, so it must repeat the text colour, as the 500
// Hz box does.
QLineEdit* casella(QWidget* parent, int larghezza = 56) {
    auto* t = new QLineEdit(parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    t->setFont(f);
    t->setFixedWidth(larghezza);
    t->setAlignment(Qt::AlignRight);
    t->setStyleSheet(QStringLiteral("color: rgb(22,37,75);"));
    return t;
}

// Starts from casella and overrides it: 70 pixels wide instead of 56, bold, centred instead of
// right-aligned. Read-only stops the user from typing, while setText from the code still works.
QLineEdit* risultato(QWidget* parent, double punti = 8.25) {
    auto* t = casella(parent, 70);
    QFont f = t->font();
    f.setPointSizeF(punti);
    f.setBold(true);
    t->setFont(f);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignCenter);
    return t;
}

QGroupBox* gruppo(const QString& titolo, QWidget* parent) {
    auto* g = new QGroupBox(titolo, parent);
    g->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(22,37,75); font-weight: bold; }"));
    return g;
}

// The cast drops any fraction of the nominal frequency. There is no range check: `b` must be a
// valid index of FrequenzeBande, and the callers stay between PrimaBanda() and 20.
QString frequenza(int b) {
    return QString::number(static_cast<int>(acoustics::FrequenzeBande[static_cast<std::size_t>(b)]));
}

} // namespace

// The order of the calls at the end matters. costruisci creates the boxes that collegaInput and
// Form_Load use, and Form_Load runs with the signals already connected, which is why it lowers
// ValidaInput while it writes.
FormCalcolo::FormCalcolo(int tipo, CalcoloHost& host, QWidget* parent)
    : QWidget(parent), tipo_(tipo), host_(host) {
    setObjectName(NomeFinestra(tipo));
    // Closing the window deletes the object, so a pointer kept elsewhere is dangling afterwards
    // unless it is a guarded one such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ZUMAROpro - "));
    // The suite's icon, not the toolkit's, on the child window's title bar.
    setWindowIcon(ZumaroCommonModule::CaricaIcona(QStringLiteral("icone/Zumaro_ico.ico")));
    // A child widget does not paint its own palette background by default; without this the light
    // grey set just below would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(pal);
    // The type is kept twice, as the number tipo_ and as this text. The layout code tests tipo_,
    // while DatiProgetto, ScriviSorgente and the Word report read Tag, so the two must stay equal.
    Tag = QString::number(tipo);
    Vista.facciata = Facciata_();
    costruisci();
    collegaInput();
    Form_Load();
    regoleCaselle();
}

// The constructor uses the result as the object name, so findChild and style sheet selectors can
// tell the variants apart. A type outside 0 to 4 gives an empty string rather than an error.
QString FormCalcolo::NomeFinestra(int tipo) {
    switch (tipo) {
    case 0:
        return QStringLiteral("FormCalcoloAmbientiAdiacenti_Unico");
    case 1:
        return QStringLiteral("FormCalcoloAmbientiAdiacenti");
    case 2:
        return QStringLiteral("FormCalcoloFacciataIndiceUnico");
    case 3:
        return QStringLiteral("FormCalcoloFacciataFrequenza");
    case 4:
        return QStringLiteral("FormCalcoloFacciataFrequenza_Unico");
    default:
        return {};
    }
}

// costruisciGeometria must run before costruisciBande, which measures the geometry's title bar to
// leave an equal gap above its own frame. The results page is placed in the layout while still
// empty and filled last, by one call common to both arrangements.
void FormCalcolo::costruisci() {
    // True for the windows with a value per frequency band; 0 and 2 are the single-number ones.
    // The flag chooses both the input page and whether the results stand beside the inputs or
    // under them.
    const bool bande = tipo_ == 1 || tipo_ == 3 || tipo_ == 4;
    // Side by side: the geometry, the inputs, the results; the single-number windows keep their
    // inputs above their results, beside the geometry, so that the results open in view on a
    // 1024 x 768 screen.
    auto* radice = new QHBoxLayout(this);
    radice->setContentsMargins(6, 6, 6, 6);
    radice->setSpacing(8);
    // Never smaller than its content: a smaller frame scrolls instead of laying boxes over the view.
    radice->setSizeConstraint(QLayout::SetMinimumSize);

    auto* geometria = new QWidget(this);
    costruisciGeometria(geometria);
    radice->addWidget(geometria, 0, Qt::AlignTop);
    auto* ingressi = new QWidget(this);
    auto* risultati = new QWidget(this);
    if (bande) {
        costruisciBande(ingressi);
        radice->addWidget(ingressi, 0, Qt::AlignTop);
        radice->addWidget(risultati, 0, Qt::AlignTop);
    } else {
        costruisciSingoli(ingressi);
        auto* colonna = new QVBoxLayout;
        colonna->setSpacing(8);
        colonna->addWidget(ingressi);
        colonna->addWidget(risultati);
        colonna->addStretch(1);
        radice->addLayout(colonna);
    }
    costruisciRisultati(risultati);
    // The stretch takes up the spare width, so the columns stay packed at the left when the window
    // is wider than its content.
    radice->addStretch(1);
}

// Row 0 of the grid holds the 3D view, and `r` then counts the rows below it, so the room and
// facade branches can use different numbers of rows and the buttons still land under the last one.
void FormCalcolo::costruisciGeometria(QWidget* pagina) {
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(0, 0, 0, 0);
    LabelCaratteristicheAmbienti = barra(QStringLiteral("CARATTERISTICHE AMBIENTI"), kTesto, pagina);
    v->addWidget(LabelCaratteristicheAmbienti);
    FrameCaratteristicheStanza = gruppo(QStringLiteral("Geometria"), pagina);
    v->addWidget(FrameCaratteristicheStanza);
    auto* g = new QGridLayout(FrameCaratteristicheStanza);
    PictureStanza = new VistaStanza(Vista, FrameCaratteristicheStanza);
    collegaVista3d();
    // The facade's band windows take the rooms' size of view, to open whole on a 1024 x 768 screen.
    const bool grande = tipo_ == 2;
    PictureStanza->setFixedSize(grande ? 300 : 250, grande ? 200 : 170);
    g->addWidget(PictureStanza, 0, 0, 1, 2, Qt::AlignHCenter);
    int r = 1;
    // The lambda has the same name as the scope of the message numbers. Both can be used side by
    // side, because a name before :: is looked up only among namespaces and types, so
    // riga::kAltezza does not find the lambda.
    auto riga = [&](QLabel* l, QLineEdit* t) {
        // Callers create the label with the page as its parent; it is moved into the frame whose
        // grid lays it out, next to its box.
        l->setParent(FrameCaratteristicheStanza);
        g->addWidget(l, r, 0);
        g->addWidget(t, r, 1, Qt::AlignRight);
        ++r;
    };
    // Only this branch creates the adjacency options and the area and volume boxes, and only the
    // other creates the building, source and receiver boxes. Later code must test Facciata_()
    // before it touches either set.
    if (!Facciata_()) {
        for (int i = 0; i < 2; ++i) {
            auto* o = new QRadioButton(i == 0 ? QStringLiteral("Ambienti sullo stesso piano")
                                              : QStringLiteral("Ambienti sovrapposti"),
                                       FrameCaratteristicheStanza);
            o->setObjectName(QStringLiteral("OptionTipoAdiacente%1").arg(i));
            // Index 0 is the same floor, 1 is one room above the other. Both buttons have the
            // frame as their parent, and Qt makes radio buttons with a common parent exclude each
            // other, so no button group is needed.
            OptionTipoAdiacente.set(i, o);
            g->addWidget(o, r++, 0, 1, 2);
        }
        OptionTipoAdiacente[0]->setChecked(true);
        TextAreaD = casella(FrameCaratteristicheStanza);
        TextVolumeRic = casella(FrameCaratteristicheStanza);
        riga(etichetta(M(riga::kAreaElementoSeparazioneM2).isEmpty()
                           ? QStringLiteral("Area elemento di separazione [m²]:")
                           : M(riga::kAreaElementoSeparazioneM2),
                       pagina),
             TextAreaD);
        riga(etichetta(M(riga::kVolumeAmbienteRiceventeM3).isEmpty()
                           ? QStringLiteral("Volume ambiente ricevente [m³]:")
                           : M(riga::kVolumeAmbienteRiceventeM3),
                       pagina),
             TextVolumeRic);
    } else {
        g->addWidget(etichetta(M(riga::kDimensioniEdificioApprossimate).isEmpty()
                                   ? QStringLiteral("Dimensioni edificio (approssimate):")
                                   : M(riga::kDimensioniEdificioApprossimate),
                               FrameCaratteristicheStanza),
                     r++, 0, 1, 2);
        // The message numbers, the fallback texts and the box indexes run in parallel: 0 height, 1
        // width, 2 depth. Form_Load relies on this order when it writes 10, 20 and 30. The
        // fallback texts already hold the unit, while a catalogue text gets " [m]" appended.
        const int righe[3] = {riga::kAltezza, riga::kLarghezza, riga::kProfondita};
        const char* design[3] = {"Altezza [m]:", "Larghezza [m]:", "Profondità [m]:"};
        for (int i = 0; i < 3; ++i) {
            TextDimensioniEdificio.set(i, casella(FrameCaratteristicheStanza));
            const QString t =
                M(righe[i]).isEmpty() ? QString::fromUtf8(design[i]) : M(righe[i]) + QStringLiteral(" [m]");
            riga(etichetta(t, pagina), TextDimensioniEdificio[i]);
        }
        // The source and receiver positions sit in a widget of their own, so that Form_Load can
        // hide and disable them together with one pointer.
        PictureSorgente = new QWidget(FrameCaratteristicheStanza);
        auto* s = new QGridLayout(PictureSorgente);
        s->setContentsMargins(0, 0, 0, 0);
        auto testo = [&](int n, const char* d) {
            return M(n).isEmpty() ? QString::fromUtf8(d) : M(n) + QStringLiteral(" [m]");
        };
        s->addWidget(etichetta(M(riga::kPosizioneSorgenteSonora).isEmpty()
                                   ? QStringLiteral("Posizione sorgente sonora:")
                                   : M(riga::kPosizioneSorgenteSonora),
                               PictureSorgente),
                     0, 0, 1, 2);
        // Index 0 is the height above ground, 1 the distance from the building, 2 the sideways
        // offset. Row 0 of this inner grid is the heading, so box i goes to row i + 1, which fills
        // rows 1 to 3.
        const int rs[3] = {riga::kAltezzaTerreno, riga::kDistanzaEdificio,
                           riga::kScostamentoLateraleDallEdificio};
        const char* ds[3] = {"Altezza dal terreno [m]:", "Distanza da edificio [m]:",
                             "Scostamento laterale dall'edificio [m]:"};
        for (int i = 0; i < 3; ++i) {
            TextPosSorgente.set(i, casella(PictureSorgente));
            s->addWidget(etichetta(testo(rs[i], ds[i]), PictureSorgente), i + 1, 0);
            s->addWidget(TextPosSorgente[i], i + 1, 1, Qt::AlignRight);
        }
        QString punto = M(riga::kPosizioneFacciata).isEmpty() ? QStringLiteral("Posizione facciata:")
                                                              : M(riga::kPosizioneFacciata);
        s->addWidget(etichetta(punto, PictureSorgente), 4, 0, 1, 2);
        // The receiver lies on the facade and so has no distance: index 0 is the height and 1 the
        // sideways offset. Its heading is on row 4, and box i goes to row i + 5.
        const int rr[2] = {riga::kAltezzaTerreno, riga::kScostamentoLateraleDallEdificio};
        const char* dr[2] = {"Altezza dal terreno [m]:", "Scostamento laterale dall'edificio [m]:"};
        for (int i = 0; i < 2; ++i) {
            TextPosRicevitore.set(i, casella(PictureSorgente));
            s->addWidget(etichetta(testo(rr[i], dr[i]), PictureSorgente), i + 5, 0);
            s->addWidget(TextPosRicevitore[i], i + 5, 1, Qt::AlignRight);
        }
        g->addWidget(PictureSorgente, r++, 0, 1, 2);
    }
    auto* pulsanti = new QHBoxLayout;
    // Window 0 gets the update button alone; the others also get the default one at index 1. Code
    // that reaches for CommandAggiorna[1] has to ask contains(1) first, as InitMess does.
    for (int i = 0; i < (tipo_ == 0 ? 1 : 2); ++i) {
        auto* b = new QPushButton(i == 0 ? QStringLiteral("Aggiorna") : QStringLiteral("Default"),
                                  FrameCaratteristicheStanza);
        b->setObjectName(QStringLiteral("CommandAggiorna%1").arg(i));
        CommandAggiorna.set(i, b);
        pulsanti->addWidget(b);
    }
    g->addLayout(pulsanti, r, 0, 1, 2);
}

// The boxes are stored by band number, not by row, so band 10 is TextTdr[10] in every band window
// even when the table starts at a later band. Loops over them must therefore run from PrimaBanda()
// to 20.
void FormCalcolo::costruisciBande(QWidget* pagina) {
    auto* h = new QHBoxLayout(pagina);
    h->setContentsMargins(0, 0, 0, 0);
    const int primo = PrimaBanda();
    // Insulation, reverberation time and background per band.
    auto* colonna = new QVBoxLayout;
    // Leaves a gap as high as the title bar over the geometry, so that the two frames start level.
    // The label must exist by now for its height to be known.
    colonna->addSpacing(LabelCaratteristicheAmbienti ? LabelCaratteristicheAmbienti->sizeHint().height() : 0);
    FrameIsolamentoAereo =
        gruppo(testoRiga(riga::kCaratteristicheAcustiche, "Caratteristiche acustiche"), pagina);
    colonna->addWidget(FrameIsolamentoAereo);
    auto* g = new QGridLayout(FrameIsolamentoAereo);
    g->setVerticalSpacing(1);
    g->setHorizontalSpacing(4);
    // The facade's band values are D2m,nT; D2m,nT,w is the single number rated from them.
    const QString ri = tipo_ == 1 ? QStringLiteral("R' [dB]") : QStringLiteral("D2m,nT [dB]");
    const QString intestazioni[4] = {QStringLiteral("Frequenza [Hz]"), ri,
                                     QStringLiteral("Tempo di riverbero ambiente ricevente [s]"),
                                     QStringLiteral("Rumore di fondo ambiente ricevente [dB]")};
    // Parallel to `intestazioni`: for each column the catalogue text wins and the built-in one is
    // used when the catalogue gives an empty string.
    const int righeTesto[4] = {riga::kFrequenzaHz, tipo_ == 1 ? riga::kRDB : riga::kD2mNTDB,
                               riga::kTempoRiverberoAmbienteRicevente, riga::kRumoreFondoAmbienteRicevente};
    for (int c = 0; c < 4; ++c) {
        auto* l =
            etichetta(M(righeTesto[c]).isEmpty() ? intestazioni[c] : M(righeTesto[c]), FrameIsolamentoAereo);
        l->setWordWrap(true);
        l->setFixedWidth(c == 0 ? 62 : 86);
        l->setAlignment(Qt::AlignCenter);
        g->addWidget(l, 0, c, Qt::AlignBottom | Qt::AlignHCenter);
    }
    // One label serves two places. Windows 1 and 3 use it as the heading of the fifth table
    // column; window 4, which has one overall level, moves it further down into the source frame
    // beside TextLpA.
    LabelSorgenteLwLp = etichetta(tipo_ == 1   ? QStringLiteral("L1 [dB]")
                                  : tipo_ == 4 ? QStringLiteral("Lw [dB(A)]")
                                               : QStringLiteral("Lw [dB]"),
                                  FrameIsolamentoAereo);
    // The source's level per band is one more column of the band table, so that the window opens
    // whole on a 1024 x 768 screen; the rows are as low as their text allows.
    const bool livelliBande = tipo_ != 4;
    if (livelliBande) {
        LabelSorgenteLwLp->setWordWrap(true);
        LabelSorgenteLwLp->setFixedWidth(62);
        LabelSorgenteLwLp->setAlignment(Qt::AlignCenter);
        g->addWidget(LabelSorgenteLwLp, 0, 4, Qt::AlignBottom | Qt::AlignHCenter);
    }
    // The height follows the font but never falls under 18 pixels: a font 11 high would give 17
    // and is raised to 18, while one 15 high gives 21.
    auto bassa = [](QLineEdit* t) {
        t->setFixedHeight(std::max(18, t->fontMetrics().height() + 6));
        return t;
    };
    for (int b = primo; b < 21; ++b) {
        // Row 0 holds the headings, so the first band goes to row 1. With a start at band 0 the
        // last band, 20, lands on row 21; with a later start the table ends higher up.
        const int r = b - primo + 1;
        g->addWidget(etichetta(frequenza(b), FrameIsolamentoAereo, false), r, 0, Qt::AlignRight);
        TextRi.set(b, bassa(casella(FrameIsolamentoAereo)));
        TextTdr.set(b, bassa(casella(FrameIsolamentoAereo)));
        TextRumoreFondo.set(b, bassa(casella(FrameIsolamentoAereo)));
        g->addWidget(TextRi[b], r, 1, Qt::AlignHCenter);
        g->addWidget(TextTdr[b], r, 2, Qt::AlignHCenter);
        g->addWidget(TextRumoreFondo[b], r, 3, Qt::AlignHCenter);
        if (livelliBande) {
            TextLp.set(b, bassa(casella(FrameIsolamentoAereo)));
            g->addWidget(TextLp[b], r, 4, Qt::AlignHCenter);
        }
    }
    // The 500 Hz box stands out: a reverberation time there alone serves every band.
    TextTdr[10]->setStyleSheet(
        QStringLiteral("color: rgb(22,37,75); background: rgb(128,255,128); font-weight: bold;"));
    auto* nota = etichetta(
        tipo_ == 4
            ? QStringLiteral("* E' possibile specificare unicamente il tempo di riverbero calcolato a 500 Hz")
            : QStringLiteral("* E' possibile specificare unicamente il tempo di riverbero a 500 Hz"),
        FrameIsolamentoAereo, false);
    // A catalogue text replaces either built-in note, so the difference in wording for window 4
    // shows only when the catalogue has none.
    if (!M(riga::kPossibileSpecificareUnicamenteTempo).isEmpty())
        nota->setText(M(riga::kPossibileSpecificareUnicamenteTempo));
    nota->setWordWrap(true);
    // Row 23 lies below the last possible band row, 21, so the note cannot overlap a box in any
    // band window. It spans the first three columns and leaves the fourth to the default button.
    g->addWidget(nota, 23, 0, 1, 3);
    CommandRumoreFondo = new QPushButton(QStringLiteral("Default"), FrameIsolamentoAereo);
    CommandRumoreFondo->setObjectName(QStringLiteral("CommandRumoreFondo"));
    CommandRumoreFondo->setToolTip(testoRiga(riga::kImpostaValoreFondoSpettro,
                                             "Imposta il valore di fondo a uno spettro di riferimento"));
    g->addWidget(CommandRumoreFondo, 23, 3, Qt::AlignTop);
    h->addLayout(colonna);

    // Source, under the band table.
    auto* sorgente = new QVBoxLayout;
    LabelSorgenteSonora = barra(testoRiga(riga::kSorgenteSonora, "SORGENTE SONORA"), kTesto, pagina);
    sorgente->addWidget(LabelSorgenteSonora);
    FrameTempiRiverbero =
        gruppo(testoRiga(riga::kCaratteristicheAcustiche, "Caratteristiche acustiche"), pagina);
    sorgente->addWidget(FrameTempiRiverbero);
    auto* s = new QGridLayout(FrameTempiRiverbero);
    s->setVerticalSpacing(1);
    if (tipo_ == 4) {
        // The label was created in the band table's frame; here it moves to the source frame,
        // where the next lines give it a place in the grid.
        LabelSorgenteLwLp->setParent(FrameTempiRiverbero);
        TextLpA = casella(FrameTempiRiverbero);
        s->addWidget(LabelSorgenteLwLp, 0, 0);
        s->addWidget(TextLpA, 0, 1);
        // A separate parent for the three options: radio buttons exclude each other among children
        // of the same widget, so this keeps them a closed group.
        auto* Picture3 = new QWidget(FrameTempiRiverbero);
        auto* p = new QVBoxLayout(Picture3);
        p->setContentsMargins(0, 6, 0, 0);
        p->addWidget(etichetta(M(riga::kPonderazione).isEmpty() ? QStringLiteral("Ponderazione:")
                                                                : M(riga::kPonderazione),
                               Picture3));
        const char* design[3] = {"Traffico stradale", "Traffico ferroviario (linea classica)",
                                 "Traffico ferroviario (alta velocità)"};
        // The index is the spectrum number kept in ponderazione_ and saved as `pond` in the
        // project. Changing the order of the options would change what existing projects select.
        const int righe[3] = {riga::kTrafficoStradale, riga::kTrafficoFerroviarioLineaClassica,
                              riga::kTrafficoFerroviarioAltaVelocita};
        for (int i = 0; i < 3; ++i) {
            auto* o = new QRadioButton(M(righe[i]).isEmpty() ? QString::fromUtf8(design[i]) : M(righe[i]),
                                       Picture3);
            o->setObjectName(QStringLiteral("OptionPonderazione%1").arg(i));
            OptionPonderazione.set(i, o);
            p->addWidget(o);
        }
        OptionPonderazione[0]->setChecked(true);
        // Set by hand to match the checked button, since collegaInput has not run yet at this
        // point.
        ponderazione_ = 0;
        s->addWidget(Picture3, 1, 0, 1, 2);
    } else {
        // Only windows 1 and 3 have the overall level and the scroll bar. Form_Load tests both
        // pointers before using them, so they must stay null in the other windows.
        PictureOverall = new QWidget(FrameTempiRiverbero);
        auto* o = new QGridLayout(PictureOverall);
        o->setContentsMargins(0, 4, 0, 0);
        // The overall level beside the spectrum's shift.
        o->addWidget(etichetta(QStringLiteral("OVERALL"), PictureOverall), 0, 0);
        LabelCalcoloOverall = etichetta(QString(), PictureOverall);
        LabelCalcoloOverall->setObjectName(QStringLiteral("LabelCalcoloOverall"));
        LabelCalcoloOverall->setMinimumWidth(40);
        o->addWidget(LabelCalcoloOverall, 0, 1);
        auto* cap = etichetta(M(riga::kTraslazioneSpettro).isEmpty() ? QStringLiteral("Traslazione spettro")
                                                                     : M(riga::kTraslazioneSpettro),
                              PictureOverall, false);
        o->addWidget(cap, 0, 2, Qt::AlignRight);
        VScrollLp = new QScrollBar(Qt::Vertical, PictureOverall);
        VScrollLp->setObjectName(QStringLiteral("VScrollLp"));
        // The range is symmetrical, so 0, the value Form_Load sets, is the middle position and
        // means no shift.
        VScrollLp->setRange(-1000, 1000);
        VScrollLp->setFixedHeight(48);
        o->addWidget(VScrollLp, 0, 3, Qt::AlignTop);
        o->setColumnStretch(2, 1);
        s->addWidget(PictureOverall, 0, 0, 1, 2);
    }
    colonna->addLayout(sorgente);
    colonna->addStretch(1);
}

void FormCalcolo::costruisciSingoli(QWidget* pagina) {
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(0, 0, 0, 0);
    FrameIsolamentoAereo =
        gruppo(testoRiga(riga::kCaratteristicheAcustiche, "Caratteristiche acustiche"), pagina);
    auto* g = new QGridLayout(FrameIsolamentoAereo);
    int r = 0;
    // The row counter is passed by reference because the lambda fills two grids: `r` counts in the
    // insulation frame and `rs` in the source frame, each starting from 0.
    auto riga = [&](QWidget* frame, QGridLayout* lay, int& rr, const QString& testo, QLineEdit* t) {
        auto* l = etichetta(testo, frame);
        l->setWordWrap(true);
        lay->addWidget(l, rr, 0);
        lay->addWidget(t, rr, 1, Qt::AlignRight);
        ++rr;
    };
    auto testo = [&](int n, const char* d) { return M(n).isEmpty() ? QString::fromUtf8(d) : M(n); };
    if (tipo_ == 0) {
        TextRw = casella(FrameIsolamentoAereo);
        TextTdr1 = casella(FrameIsolamentoAereo);
        TextRumoreFondo1 = casella(FrameIsolamentoAereo);
        riga(FrameIsolamentoAereo, g, r, testo(riga::kRWDB, "R'w [dB]:"), TextRw);
        riga(FrameIsolamentoAereo, g, r,
             testo(riga::kTempoRiverbero500HzAmbienteRiceventeS,
                   "Tempo di riverbero a 500 Hz (ambiente ricevente) [s]:"),
             TextTdr1);
        riga(FrameIsolamentoAereo, g, r,
             testo(riga::kLivelloRumoreFondoDB, "Livello del rumore di fondo [dB(A)]:"), TextRumoreFondo1);
    } else {
        TextD2mntw = casella(FrameIsolamentoAereo);
        TextCorrezione.set(0, casella(FrameIsolamentoAereo));
        TextCorrezione.set(1, casella(FrameIsolamentoAereo));
        // An empty correction box has a meaning of its own, that the term is unknown, and the
        // placeholder says so. Writing 0 there instead would turn an unknown term into a known
        // one.
        for (int i = 0; i < 2; ++i)
            TextCorrezione[i]->setPlaceholderText(testo(riga::kTermineNonNoto, "non noto"));
        TextTdr1 = casella(FrameIsolamentoAereo);
        TextRumoreFondo1 = casella(FrameIsolamentoAereo);
        riga(FrameIsolamentoAereo, g, r, testo(riga::kD2mNTWDB, "D2m,nT,w [dB]"), TextD2mntw);
        riga(FrameIsolamentoAereo, g, r, testo(riga::kFattoreAdattamentoC, "Fattore di adattamento C"),
             TextCorrezione[0]);
        riga(FrameIsolamentoAereo, g, r, testo(riga::kFattoreAdattamentoCtr, "Fattore di adattamento Ctr"),
             TextCorrezione[1]);
        riga(FrameIsolamentoAereo, g, r,
             testo(riga::kTempoRiverbero500HzAmbienteRiceventeS2,
                   "Tempo di riverbero a 500 Hz (ambiente ricevente) [s]"),
             TextTdr1);
        riga(FrameIsolamentoAereo, g, r,
             testo(riga::kLivelloRumoreFondoDB, "Livello del rumore di fondo [dB(A)]:"), TextRumoreFondo1);
    }
    v->addWidget(FrameIsolamentoAereo);
    LabelSorgenteSonora = barra(testoRiga(riga::kSorgenteSonora, "SORGENTE SONORA"), kTesto, pagina);
    v->addWidget(LabelSorgenteSonora);
    FrameTempiRiverbero =
        gruppo(testoRiga(riga::kCaratteristicheAcustiche, "Caratteristiche acustiche"), pagina);
    auto* s = new QGridLayout(FrameTempiRiverbero);
    int rs = 0;
    // The same box holds the source level in both single-number windows: LpA in window 0, Lw in
    // window 2. Both are saved under the key "LPA", so the number's meaning depends on the window
    // type.
    TextLpA = casella(FrameTempiRiverbero);
    if (tipo_ == 0) {
        riga(FrameTempiRiverbero, s, rs, testo(riga::kLpADB, "LpA [dB(A)]"), TextLpA);
    } else {
        LabelSorgenteLwLp = etichetta(QStringLiteral("Lw [dB(A)]"), FrameTempiRiverbero);
        s->addWidget(LabelSorgenteLwLp, 0, 0);
        s->addWidget(TextLpA, 0, 1, Qt::AlignRight);
    }
    v->addWidget(FrameTempiRiverbero);
}

// Each variant ends its own branch: window 0 with two boxes, window 2 with four, and the band
// windows go on to the table and the chart. After a return above, MSFlexGridRisultati and Picture1
// are never created, so they may be used only in windows 1, 3 and 4.
void FormCalcolo::costruisciRisultati(QWidget* pagina) {
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(0, 0, 0, 0);
    LabelRisultatiCalcolo = barra(QStringLiteral("RISULTATI DI CALCOLO"), QColor(255, 128, 0), pagina);
    v->addWidget(LabelRisultatiCalcolo);
    FrameRis = gruppo(QString(), pagina);
    auto* g = new QGridLayout(FrameRis);
    auto testo = [&](int n, const char* d) { return M(n).isEmpty() ? QString::fromUtf8(d) : M(n); };
    auto riga = [&](int r, const QString& t, QLineEdit* box) {
        auto* l = etichetta(t, FrameRis);
        l->setWordWrap(true);
        l->setMinimumWidth(tipo_ == 0 || tipo_ == 2 ? 200 : 170);
        g->addWidget(l, r, 0);
        g->addWidget(box, r, 1, Qt::AlignRight);
    };
    if (tipo_ == 0) {
        TextRisultato = risultato(FrameRis, 11.25);
        TextRisultatoFondo = risultato(FrameRis, 11.25);
        riga(0, testo(riga::kLivelloPressioneSonoraImmesso, "Livello pressione sonora immesso L'2 [dB(A)]:"),
             TextRisultato);
        riga(1,
             testo(riga::kLivelloPressioneAmbientaleL2,
                   "Livello pressione ambientale L2 locale ricevente [dB(A)]:"),
             TextRisultatoFondo);
        v->addWidget(FrameRis);
        return;
    }
    if (tipo_ == 2) {
        // Boxes 0..3: L'2 with C, with Ctr; ambient with C, with Ctr.
        const int righe[4] = {riga::kN2D2mNTWC, riga::kN2D2mNTWCtr, riga::kL2AmbientaleCDB,
                              riga::kL2AmbientaleCtrDB};
        const char* design[4] = {"L'2 con D2m,nT,w + C [dB(A)]:", "L'2 con D2m,nT,w + Ctr [dB(A)]:",
                                 "L2 ambientale con C [dB(A)]:", "L2 ambientale con Ctr [dB(A)]:"};
        for (int i = 0; i < 4; ++i) {
            TextRisulLivello.set(i, risultato(FrameRis, 11.25));
            riga(i, testo(righe[i], design[i]), TextRisulLivello[i]);
        }
        v->addWidget(FrameRis);
        return;
    }
    // The band windows use index 0 of TextRisulLivello alone and keep the level with background
    // noise in a box of its own; window 2 uses all four indexes.
    TextRisulLivello.set(0, risultato(FrameRis));
    TextRisulLivelloFondo = risultato(FrameRis);
    riga(0, testo(riga::kLivelloPressioneSonoraImmesso, "Livello pressione sonora immesso L'2 [dB(A)]:"),
         TextRisulLivello[0]);
    riga(1,
         testo(riga::kLivelloPressioneAmbientaleL2,
               "Livello pressione ambientale L2 locale ricevente [dB(A)]:"),
         TextRisulLivelloFondo);
    v->addWidget(FrameRis);

    auto* intestazioni = new QHBoxLayout;
    const int righe[3] = {riga::kFrequenzaHz, riga::kLivelloImmessoL2DB, riga::kLivelloAmbientaleL2DB};
    const char* design[3] = {"Frequenza [Hz]", "Livello immesso L2 [dB]", "Livello ambientale L2 [dB]"};
    const int larghezze[3] = {70, 92, 92};
    for (int c = 0; c < 3; ++c) {
        auto* l = etichetta(testo(righe[c], design[c]), pagina);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setFixedWidth(larghezze[c]);
        intestazioni->addWidget(l);
    }
    intestazioni->addStretch(1);
    v->addLayout(intestazioni);
    // Row r shows band r + PrimaBanda(), so this count must equal 21 - PrimaBanda(): 18 rows fit a
    // start at band 3, and 21 rows a start at band 0. Form_Load gives the spectra the same
    // lengths.
    const int righeGriglia = tipo_ == 4 ? 18 : 21;
    MSFlexGridRisultati = new QTableWidget(righeGriglia, 3, pagina);
    MSFlexGridRisultati->setObjectName(QStringLiteral("MSFlexGridRisultati"));
    MSFlexGridRisultati->horizontalHeader()->hide();
    MSFlexGridRisultati->verticalHeader()->hide();
    MSFlexGridRisultati->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGridRisultati->setStyleSheet(
        QStringLiteral("QTableWidget { color: rgb(22,37,75); } QTableWidget::item:selected { background: "
                       "rgb(255,128,0); color: white; }"));
    for (int c = 0; c < 3; ++c)
        MSFlexGridRisultati->setColumnWidth(c, larghezze[c]);
    MSFlexGridRisultati->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MSFlexGridRisultati->verticalHeader()->setMinimumSectionSize(12);
    // The fixed row height decides the size of the whole table further down: 18 rows of 16 make
    // 288 pixels and 21 rows make 336, to which the frame is added.
    MSFlexGridRisultati->verticalHeader()->setDefaultSectionSize(16);
    MSFlexGridRisultati->setShowGrid(true);
    MSFlexGridRisultati->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGridRisultati->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every cell gets an item now. QTableWidget::item returns null for a cell that was never set,
    // and ResetRisultati writes through it without a test.
    for (int r = 0; r < righeGriglia; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            QFont f(c == 0 ? QStringLiteral("Verdana") : QStringLiteral("Arial"));
            f.setPointSizeF(c == 0 ? 6.75 : 8);
            f.setBold(c == 0);
            item->setFont(f);
            // The frequency column is the only one filled here; grey marks it as a heading.
            // ResetRisultati leaves it alone and clears just columns 1 and 2.
            if (c == 0) {
                item->setBackground(QColor(240, 240, 240));
                item->setText(frequenza(r + PrimaBanda()));
            }
            MSFlexGridRisultati->setItem(r, c, item);
        }
    // Every row in view, no scrolling.
    const int bordo = 2 * MSFlexGridRisultati->frameWidth();
    // Both scroll bars are off, so the table must be as large as its content: 70 + 92 + 92 = 254
    // pixels wide plus the frame. Rows or wider columns added after this line would be cut off
    // unless the size is set again.
    MSFlexGridRisultati->setFixedSize(larghezze[0] + larghezze[1] + larghezze[2] + bordo,
                                      MSFlexGridRisultati->verticalHeader()->length() + bordo);
    v->addWidget(MSFlexGridRisultati);

    // Graph panel: legend, plot, scale and axis labels.
    PictureCopiaGrafico = new QWidget(pagina);
    PictureCopiaGrafico->setObjectName(QStringLiteral("PictureCopiaGrafico"));
    auto* p = new QGridLayout(PictureCopiaGrafico);
    p->setContentsMargins(0, 4, 0, 0);
    p->setVerticalSpacing(1);
    // The coloured line and dot are HTML, so the text is escaped first: a < or & in a translation
    // would otherwise be read as markup. Both values go into a single arg call, which fills the
    // places in one pass, so a %1 inside the text is left as it is.
    auto voce = [&](const QString& t, const QColor& c) {
        auto* l = etichetta(QStringLiteral("<span style='color:%1'>&#9473;&#9679;</span> %2")
                                .arg(c.name(), t.toHtmlEscaped()),
                            PictureCopiaGrafico, false);
        l->setTextFormat(Qt::RichText);
        return l;
    };
    // The legend takes its colours from GraficoRisultati rather than repeating them, so a colour
    // changed there changes here too.
    p->addWidget(voce(testo(riga::kL1DB, "L1 [dB]"), GraficoRisultati::ColoreL1), 0, 1);
    p->addWidget(
        voce(testo(riga::kL2RumoreFondoDB, "L2 (con rumore di fondo) [dB]"), GraficoRisultati::ColoreFondo),
        0, 2, 1, 2);
    p->addWidget(voce(testo(riga::kN2DB, "L'2 [dB]"), GraficoRisultati::ColoreL2), 1, 1);
    LabelScalaMax = etichetta(QStringLiteral("max"), PictureCopiaGrafico, false);
    LabelScalaMin = etichetta(QStringLiteral("min"), PictureCopiaGrafico, false);
    auto* scala = new QVBoxLayout;
    scala->addWidget(etichetta(QStringLiteral("[dB]"), PictureCopiaGrafico, false));
    scala->addSpacing(8);
    scala->addWidget(LabelScalaMax);
    scala->addStretch(1);
    scala->addWidget(LabelScalaMin);
    scala->addSpacing(10);
    p->addLayout(scala, 2, 0);
    Picture1 = new GraficoRisultati(PictureCopiaGrafico);
    Picture1->setFixedSize(193, 113);
    p->addWidget(Picture1, 2, 1, 1, 3);
    auto* asse = new QHBoxLayout;
    for (const char* f : {"63", "500", "4000"}) {
        asse->addWidget(etichetta(QString::fromLatin1(f), PictureCopiaGrafico, false));
        asse->addStretch(1);
    }
    p->addLayout(asse, 3, 1, 1, 3);
    p->addWidget(etichetta(testo(riga::kFrequenzaHz, "Frequenza [Hz]"), PictureCopiaGrafico, false), 4, 1, 1,
                 3, Qt::AlignHCenter);
    v->addWidget(PictureCopiaGrafico);
}

// Puts the catalogue texts over the built-in ones. It must follow costruisci, and Form_Load calls
// it before setting the labels that differ by window type, since those calls have to win.
void FormCalcolo::InitMess() {
    // Does nothing for a null widget or an empty text. The first lets one list serve all the
    // window types, though several widgets exist only in some; the second keeps the built-in
    // wording when the catalogue has no entry.
    auto poni = [this](QWidget* w, int n) {
        if (!w || M(n).isEmpty())
            return;
        // The setter depends on the widget: setText for labels and buttons, setTitle for group
        // boxes. A widget of another class is passed over silently.
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(M(n));
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(M(n));
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(M(n));
    };
    poni(FrameCaratteristicheStanza, riga::kGeometria);
    // contains is asked first because the facade windows never create these options.
    poni(OptionTipoAdiacente.contains(0) ? OptionTipoAdiacente[0] : nullptr, riga::kAmbientiStessoPiano);
    poni(OptionTipoAdiacente.contains(1) ? OptionTipoAdiacente[1] : nullptr, riga::kAmbientiSovrapposti);
    poni(CommandAggiorna[0], riga::kAggiorna);
    if (CommandAggiorna.contains(1))
        poni(CommandAggiorna[1], riga::kDefault);
    poni(CommandRumoreFondo, riga::kDefault);
    poni(FrameIsolamentoAereo, riga::kCaratteristicheAcustiche);
    if (tipo_ != 2)
        poni(FrameTempiRiverbero, riga::kCaratteristicheAcustiche);
    poni(LabelCaratteristicheAmbienti, riga::kCaratteristicheAmbienti);
    if (tipo_ != 2)
        poni(LabelSorgenteSonora, riga::kSorgenteSonora);
    poni(LabelRisultatiCalcolo, riga::kRisultatiCalcolo);
    if (tipo_ == 1)
        poni(LabelSorgenteLwLp, riga::kL1DB);
    // A first text only: Form_Load replaces it with the L12m one when the catalogue has that.
    if (tipo_ == 3 || tipo_ == 4)
        poni(LabelSorgenteLwLp, riga::kLwDB);
}

// Brings the window to its starting state: no input levels, default geometry, no result. It uses
// nearly every widget and so cannot run before costruisci.
void FormCalcolo::Form_Load() {
    InitMess();
    // Lowered while the code itself writes into the boxes, whose change signals are already
    // connected, and raised again by the last statement. A return added in between would leave the
    // window with ValidaInput false.
    ValidaInput = false;
    if (Facciata_()) {
        // The facade windows open with the source and receiver positions folded away, so
        // posizioni_ and the panel's visibility must change together.
        posizioni_ = false;
        PictureSorgente->hide();
        PictureSorgente->setEnabled(false);
        if (PictureOverall)
            PictureOverall->show();
    }
    if (VScrollLp) {
        // Lowered around setValue, which emits a signal when the value changes, so that this reset
        // can be told from a move by the user.
        B_AggiornaScroll = false;
        PosizioneTraslazione = 0;
        VScrollLp->setValue(0);
        B_AggiornaScroll = true;
    }
    // Runs after InitMess, whose text it replaces. Window 3 takes the dB wording and window 4 the
    // dB(A) one; with an empty catalogue entry the label keeps what it had. The local name hides
    // the helper function `etichetta` within this statement.
    if (const int etichetta = tipo_ == 3 ? riga::kL12mDB : riga::kL12mDBA;
        (tipo_ == 3 || tipo_ == 4) && !M(etichetta).isEmpty())
        LabelSorgenteLwLp->setText(M(etichetta));
    // As many entries as the result table has rows. In window 4 the vectors hold 18, so a band
    // number of 18 to 20 used directly as index would run past the end.
    const std::size_t n = tipo_ == 4 ? 18 : 21;
    SpettroL1.assign(n, 0);
    SpettroL2.assign(n, 0);
    SpettroL2Fondo.assign(n, 0);
    BandaCalcolata.assign(n, false);
    // A window without one of these columns has an empty array for it, so the loop needs no test
    // of the type.
    for (auto* colonna : {&TextLp, &TextTdr, &TextRi, &TextRumoreFondo})
        for (const auto& [b, box] : *colonna)
            box->clear();
    if (tipo_ == 4)
        TextLpA->clear();
    // Needs the spectra at their final size and the result table in place. It also lowers
    // B_AGGIORNATO, which is why that flag is set only further down.
    if (tipo_ == 1)
        ResetRisultati();
    if (!Facciata_()) {
        AreaDivisorio = 10;
        VolumeRicevente = 40;
        TextAreaD->setText(QStringLiteral("10"));
        TextVolumeRic->setText(QStringLiteral("40"));
        // Rooms are numbered 1 and 2, and element 0 is not set here. The width 100/27 is about
        // 3.704 m; times the height of 2.7 m it gives 10 m², the default area of the separating
        // element.
        for (int i = 1; i <= 2; ++i) {
            LunghezzaAmbiente[static_cast<std::size_t>(i)] = 5;
            LarghezzaAmbiente[static_cast<std::size_t>(i)] = 100.0f / 27.0f;
            AltezzaAmbiente[static_cast<std::size_t>(i)] = 2.7f;
        }
        ScostamentoPianta = ScostamentoLaterale = 0;
    } else {
        // The geometry goes back to the defaults of its own type, and the three building boxes get
        // their texts separately; keep the two in agreement when a default changes.
        Facciata = qex::GeometriaFacciata{};
        TextDimensioniEdificio[0]->setText(QStringLiteral("10"));
        TextDimensioniEdificio[1]->setText(QStringLiteral("20"));
        TextDimensioniEdificio[2]->setText(QStringLiteral("30"));
    }
    InfoProgetto.fill(QString());
    Vista.m_OFFSET_ALTEZZA = 0;
    // A fresh window counts as up to date yet has no valid result: the two flags say different
    // things and are not opposites.
    B_AGGIORNATO = true;
    B_CALCOLO_VALIDO = false;
    Esportazione(false);
    if (!Facciata_())
        Init3d();
    ValidaInput = true;
}

void FormCalcolo::Form_Activate() {
    Ridisegna3d();
}

// Switching on does not create a sheet: foglio_ must already hold the current result, because
// Esporta_Word refuses to print without one. Switching off drops it before the host is told.
void FormCalcolo::Esportazione(bool attiva) {
    // A result that is no longer valid is no longer the one a report prints.
    if (!attiva)
        foglio_.reset();
    host_.Esportazione(attiva);
}

// With `completa` false only B_AGGIORNATO falls, and the last result stays valid and printable.
// With true the result is given up too, along with its sheet and the export command.
void FormCalcolo::Invalida(bool completa) {
    B_AGGIORNATO = false;
    if (!completa)
        return;
    B_CALCOLO_VALIDO = false;
    Esportazione(false);
}

// Clears what is shown and the stored levels, but not B_CALCOLO_VALIDO or the report's sheet;
// those are the business of Invalida and Esportazione. The input spectrum SpettroL1 is left as it
// is.
void FormCalcolo::ResetRisultati() {
    if (tipo_ == 0) {
        TextRisultato->clear();
        TextRisultatoFondo->clear();
        LivelloL2 = 0;
        return;
    }
    if (tipo_ == 2) {
        for (const auto& [i, box] : TextRisulLivello)
            box->clear();
        LivelloL2FondoC = LivelloL2FondoCtr = 0;
        return;
    }
    TextRisulLivello[0]->clear();
    TextRisulLivelloFondo->clear();
    Picture1->Pulisci();
    LivelloL2 = 0;
    std::fill(SpettroL2.begin(), SpettroL2.end(), 0.0f);
    std::fill(BandaCalcolata.begin(), BandaCalcolata.end(), false);
    // Window "4" keeps its background-combined values until the next calculation.
    if (tipo_ != 4) {
        LivelloL2Fondo = 0;
        std::fill(SpettroL2Fondo.begin(), SpettroL2Fondo.end(), 0.0f);
    }
    for (int r = 0; r < MSFlexGridRisultati->rowCount(); ++r) {
        MSFlexGridRisultati->item(r, 1)->setText(QString());
        // Follows the same exception as SpettroL2Fondo above, so the third column and the stored
        // spectrum are kept or cleared together.
        if (tipo_ != 4)
            MSFlexGridRisultati->item(r, 2)->setText(QString());
    }
    if (tipo_ == 1 || tipo_ == 3)
        B_AGGIORNATO = false;
}

// For the room windows only, since the area and volume boxes do not exist in the others. The flags
// are set after the texts, so the final state does not depend on what the change signals did. Room
// dimensions stay as they were.
void FormCalcolo::ResetDati() {
    AreaDivisorio = 10;
    VolumeRicevente = 40;
    TextAreaD->setText(QStringLiteral("10"));
    TextVolumeRic->setText(QStringLiteral("40"));
    B_AGGIORNATO = false;
    B_CALCOLO_VALIDO = false;
    Esportazione(false);
}

void FormCalcolo::RicalcolaDatiAmbienti(bool verticale) {
    // The qex:: prefix is needed: inside the class the plain name finds this method. Both rooms
    // receive the same dimensions, worked out from the area, and the offsets return to zero;
    // VolumeRicevente is not touched.
    const auto d = qex::RicalcolaDatiAmbienti(AreaDivisorio, verticale);
    for (std::size_t i = 1; i <= 2; ++i) {
        LunghezzaAmbiente[i] = d.lunghezza;
        LarghezzaAmbiente[i] = d.larghezza;
        AltezzaAmbiente[i] = d.altezza;
    }
    ScostamentoPianta = ScostamentoLaterale = 0;
}

void FormCalcolo::CommandRumoreFondo_Click() {
    // The reference table is indexed by band number like the boxes, so a window that starts later
    // skips the first entries instead of shifting them.
    for (int b = PrimaBanda(); b < 21; ++b)
        TextRumoreFondo[b]->setText(ui::singleText(qex::RumoreFondoPredefinito[static_cast<std::size_t>(b)]));
}

// For window 0, the only one with TextRw. The box keeps one decimal, so 52.34 is shown as 52.3,
// and as DatiProgetto reads the box, the saved project holds the rounded value too.
void FormCalcolo::CaricaRisultatiCalcolo(float Input_Rw) {
    TextRw->setText(ui::formatNumber(Input_Rw, "###0.0"));
    Invalida(true);
}

void FormCalcolo::CaricaRisultatiCalcolo(const std::array<float, 21>& Input_Rwi) {
    // The array always has 21 values by band number; those before PrimaBanda() have no box and are
    // ignored.
    for (int b = PrimaBanda(); b < 21; ++b)
        TextRi[b]->setText(ui::formatNumber(Input_Rwi[static_cast<std::size_t>(b)], "###0.0"));
    Invalida(true);
}

// For window 2. C and Ctr may each be absent, independently of the other, and a present 0 is
// written as "0", which differs from an empty box.
void FormCalcolo::CaricaRisultatiCalcolo(float Input_D2mntw, std::optional<int> C, std::optional<int> Ctr) {
    TextD2mntw->setText(ui::singleText(Input_D2mntw));
    // A term the file does not carry stays empty, shown as unknown: the calculation asks for it.
    TextCorrezione[0]->setText(C ? QString::number(*C) : QString());
    TextCorrezione[1]->setText(Ctr ? QString::number(*Ctr) : QString());
    Invalida(true);
}

// Takes the text as it comes, with no parsing or rounding, so the caller answers for its form.
void FormCalcolo::CaricaRisultatiCalcolo_text(const QString& Input_Rw) {
    TextRw->setText(Input_Rw);
    Invalida(true);
}

// The positions are a contract with the project data: CaricaProgetto reads the same indexes back.
// For rooms, 0 to 2 are length, width and height of the first, 3 to 5 of the second, then the two
// offsets, area and volume.
void FormCalcolo::GetGeometria(std::array<float, 10>& g) const {
    if (!Facciata_()) {
        g[0] = LunghezzaAmbiente[1];
        g[1] = LarghezzaAmbiente[1];
        g[2] = AltezzaAmbiente[1];
        g[3] = LunghezzaAmbiente[2];
        g[4] = LarghezzaAmbiente[2];
        g[5] = AltezzaAmbiente[2];
        g[6] = ScostamentoPianta;
        g[7] = ScostamentoLaterale;
        g[8] = AreaDivisorio;
        g[9] = VolumeRicevente;
        return;
    }
    // A facade fills positions 0 to 7 only; 8 and 9 keep whatever the caller's array held.
    g[0] = Facciata.AltezzaEdificio;
    g[1] = Facciata.LarghezzaEdificio;
    g[2] = Facciata.ProfonditaEdificio;
    g[3] = Facciata.AltezzaSorgente;
    g[4] = Facciata.DistanzaSorgente;
    g[5] = Facciata.ScostamentoSorgente;
    g[6] = Facciata.AltezzaRicevitore;
    g[7] = Facciata.ScostamentoRicevitore;
}

// An index outside 0 to 3 gives an empty text, and the setter ignores it, so neither can reach
// past the array.
QString FormCalcolo::Get_InfoProgetto(int index) const {
    if (index < 0 || index > 3)
        return {};
    return InfoProgetto[static_cast<std::size_t>(index)];
}

void FormCalcolo::Set_InfoProgetto(int index, const QString& val) {
    // Project texts are not inputs of the calculation: no flag changes.
    if (index < 0 || index > 3)
        return;
    InfoProgetto[static_cast<std::size_t>(index)] = val;
}

namespace {
// The boxes of a project block, in file order.
std::vector<QLineEdit*> caselle(const FormCalcolo& f, std::string_view chiave) {
    std::vector<QLineEdit*> out;
    auto colonna = [&](const ui::ControlArray<QLineEdit>& c) {
        for (const auto& [b, box] : c)
            out.push_back(box);
    };
    // The single-number windows hold one reverberation time and one background level, the band
    // windows a column of each. The same keys, "TDR" and "RUMOREFONDO", serve both, and this flag
    // chooses the boxes.
    const bool singolo = f.Tipo() == 0 || f.Tipo() == 2;
    // A key must belong to the window's type, because the box it names exists only there; an
    // unknown key gives an empty list. DatiProgetto and CaricaProgetto both come through here,
    // which keeps saving and loading in the same order.
    if (chiave == "RW")
        out.push_back(f.TextRw);
    else if (chiave == "D2mntw")
        out.push_back(f.TextD2mntw);
    else if (chiave == "C")
        out.push_back(f.TextCorrezione[0]);
    else if (chiave == "Ctr")
        out.push_back(f.TextCorrezione[1]);
    else if (chiave == "LPA")
        out.push_back(f.TextLpA);
    else if (chiave == "TDR")
        singolo ? out.push_back(f.TextTdr1) : colonna(f.TextTdr);
    else if (chiave == "RUMOREFONDO")
        singolo ? out.push_back(f.TextRumoreFondo1) : colonna(f.TextRumoreFondo);
    else if (chiave == "RI")
        colonna(f.TextRi);
    else if (chiave == "LP")
        colonna(f.TextLp);
    return out;
}
} // namespace

qex::ProgettoQex FormCalcolo::DatiProgetto() const {
    qex::ProgettoQex p;
    p.tag = Tag.toInt();
    GetGeometria(p.geometria);
    if (!Facciata_()) {
        p.affiancati = !verticale_;
        // The calculation and the report take area and volume from their boxes,
        // so a usable typed value is what the file keeps.
        auto casella = [](const QLineEdit* box, float& valore) {
            // An empty text, one that is not a number, or a value of 0 or less leaves the stored
            // value in place. With a stored area of 10, typing 12 saves 12, while typing 0 or
            // nothing saves 10.
            if (const auto v = runtime::parseSingle(box->text().toStdString()); v && *v > 0)
                valore = *v;
        };
        casella(TextAreaD, p.geometria[8]);
        casella(TextVolumeRic, p.geometria[9]);
    }
    // LayoutBlocchi decides which blocks this window type saves and in what order. "POND" is
    // skipped because the spectrum is a number in `pond`, not the text of a box.
    for (const auto& [chiave, n] : qex::LayoutBlocchi(p.tag)) {
        if (chiave == "POND")
            continue;
        qex::BloccoProgetto b{std::string(chiave), {}};
        // Texts are saved as typed, unparsed. Empty boxes are included, so each value keeps its
        // position and returns to the same band on loading.
        for (auto* box : caselle(*this, chiave))
            b.valori.push_back(box->text().toStdString());
        p.blocchi.push_back(std::move(b));
    }
    p.pond = ponderazione_;
    for (std::size_t i = 0; i < 4; ++i)
        p.info[i] = InfoProgetto[i].toStdString();
    return p;
}

// The reverse of DatiProgetto, with the geometry taken from the positions GetGeometria fills.
void FormCalcolo::CaricaProgetto(const qex::ProgettoQex& p) {
    const auto& g = p.geometria;
    // The values are paired by dimension, not by room: lengths are positions 0 and 3, widths 1 and
    // 4, heights 2 and 5. The project stores "side by side", while the call expects "one above the
    // other", hence the negation.
    if (!Facciata_())
        AggiornaGeometriaAmbienti(!p.affiancati, {g[0], g[3]}, {g[1], g[4]}, {g[2], g[5]}, g[6], g[7], g[8],
                                  g[9]);
    else
        AggiornaGeometriaAmbienti_Facciata(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7]);
    for (const auto& b : p.blocchi) {
        const auto box = caselle(*this, b.chiave);
        // Stops at the shorter of the two lists: surplus values are ignored, and boxes without a
        // value keep their present text.
        for (std::size_t i = 0; i < box.size() && i < b.valori.size(); ++i)
            box[i]->setText(QString::fromStdString(b.valori[i]));
    }
    // An index outside 0..2 selects none.
    ponderazione_ = OptionPonderazione.contains(p.pond) ? p.pond : -1;
    for (const auto& [i, o] : OptionPonderazione) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the change. Without this, an index of -1 would leave the previous option
        // checked.
        o->setAutoExclusive(false);
        o->setChecked(i == ponderazione_);
        o->setAutoExclusive(true);
    }
    // Without this mark in the project the window's own texts stay, rather than being overwritten
    // with empty ones.
    if (p.conFondo)
        for (std::size_t i = 0; i < 4; ++i)
            InfoProgetto[i] = QString::fromStdString(p.info[i]);
}

void FormCalcolo::CaricaRisultati(const qex::RisultatiCalcolo& r, qex::Consegna::Cosa cosa) {
    using C = qex::Consegna::Cosa;
    // `cosa` says which parts of `r` are meant; the others are not read. Two of its values bring
    // the geometry, and it is applied before the acoustic values. The final -1 stands where
    // CaricaProgetto passes the volume, as none is taken from `r`.
    if (cosa == C::GeometriaEIndice || cosa == C::GeometriaEBande)
        AggiornaGeometriaAmbienti(r.disposizione == 1, {r.lunghezze[0], r.lunghezze[1]},
                                  {r.larghezze[0], r.larghezze[1]}, {r.altezze[0], r.altezze[1]},
                                  r.scostamentoPianta, r.scostamentoLaterale, r.areaDivisorio, -1);
    if (cosa == C::GeometriaEIndice)
        CaricaRisultatiCalcolo(r.indice);
    if (cosa == C::IndiceConAdattamento)
        CaricaRisultatiCalcolo(r.indice, r.C, r.Ctr);
    if (cosa == C::GeometriaEBande || cosa == C::Bande)
        CaricaRisultatiCalcolo(r.valoriBande);
    // The three texts go to positions 0, 2 and 3. Position 1 keeps the text the window already
    // had.
    InfoProgetto[0] = QString::fromStdString(r.testi[0]);
    InfoProgetto[2] = QString::fromStdString(r.testi[1]);
    InfoProgetto[3] = QString::fromStdString(r.testi[2]);
    // Set here whatever was delivered, so new input never leaves an older result valid or
    // printable.
    B_AGGIORNATO = false;
    B_CALCOLO_VALIDO = false;
    Esportazione(false);
}

// Windows 1 and 3 take the source's level for each band, the others its single LpA value. contains
// skips bands that have no box. No flag is changed here directly; the boxes just receive new
// texts.
void FormCalcolo::ScriviSorgente(const ClassSorgente& s) {
    if (Tag == QLatin1String("1") || Tag == QLatin1String("3")) {
        for (int k = 0; k <= 20; ++k)
            if (TextLp.contains(k))
                TextLp[k]->setText(ui::singleText(s.GetLp(k)));
    } else if (Tag == QLatin1String("0") || Tag == QLatin1String("2") || Tag == QLatin1String("4")) {
        if (TextLpA)
            TextLpA->setText(ui::singleText(s.GetLpA()));
    }
}

} // namespace qex::window
