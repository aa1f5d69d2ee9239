/*
 * Keeps two kinds of input page, one for a wall leaf and one for the cavity, in step with a shared
 * document of materials and thicknesses. A panel starts without controls: until costruisci makes
 * them, writes go into vista_ and from there to documento_. After that the controls hold the
 * values, and leggi copies the whole page into the document at each change. A change announced by
 * the document comes back through the observer to mostraDocumento, which writes the controls and
 * reads them again. The count on a leaf page and the kind on the cavity page decide which rows are
 * in use; on the cavity page the rows' thicknesses also drive the depth.
 */
#include "vorn/window/pannelli/pannello_sea.h"

#include "vorn/rules/layer_rules.h"
#include "vorn/rules/panel_rules.h"
#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/place.h"
#include "vorn/window/comuni/services.h"

#include "common/module4.h"
#include "platform/ui/events.h"
#include "platform/ui/inputs.h"
#include "platform/ui/legacycombo.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace vorn::window {

using costruisci::box;
using costruisci::combo;
using costruisci::dots;
using costruisci::label;
using Parte = documento::DocumentoIntercapedini::Parte;
using services::twips;

namespace {

// A thickness box whose corrections ("0" -> "10", not a number -> "1") must not
// fire while the user is still typing ("0,5"): typed changes wait for the end of
// the editing; changes written by code run the handler at once.
void onThicknessChange(QLineEdit* box, const std::function<void()>& handler,
                       const std::function<void()>& onTyping) {
    // The two flags are shared by the three lambdas and must outlive this call, hence the shared
    // pointers. `typed` marks a single keystroke until its change notice arrives; `pending` marks
    // an edit whose handler has not run yet.
    auto typed = std::make_shared<bool>(false);
    auto pending = std::make_shared<bool>(false);
    // Qt emits textEdited for the user's edits only, not for setText, and emits it before
    // textChanged. The change handler below depends on that order to tell typing from a write by
    // code.
    QObject::connect(box, &QLineEdit::textEdited, box, [typed, pending, onTyping] {
        *typed = true;
        *pending = true;
        if (onTyping)
            onTyping();
    });
    ui::onChange(box, [typed, handler] {
        // Typing "0,5" passes here three times, each time only clearing the flag, and the handler
        // runs once when the editing ends. A setText from code finds the flag down and goes
        // straight to the handler.
        if (*typed) {
            *typed = false;
            return;
        }
        handler();
    });
    // editingFinished comes on Return and again on loss of focus, also when nothing was typed.
    // `pending` limits the handler to one run per edit, and it is lowered first so that a handler
    // that moves the focus does not start a second run.
    QObject::connect(box, &QLineEdit::editingFinished, box, [pending, handler] {
        if (!*pending)
            return;
        *pending = false;
        handler();
    });
}

// A damping layer is chosen with its box ticked or greyed.
bool spuntata(const QCheckBox* c) {
    return c->checkState() != Qt::Unchecked;
}

// Compares "taken or not" instead of the exact state, so a greyed box asked to be on stays greyed
// and sends no change.
void spunta(QCheckBox* c, bool on) {
    if (spuntata(c) != on)
        c->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// A box shows the document's number; one that already holds it, in whatever
// words, is left as it is (never rewritten under the user's typing).
void mostraNumero(QLineEdit* b, const documento::Numero& n, runtime::NumberLanguage lingua) {
    if (documento::numeroDelTesto(b->text()) != n)
        b->setText(documento::testoDelNumero(n, lingua));
}

// Takes layer, damping, mass and fibre rows alike: a row needs only `materiale` and `spessore`.
// The material text is written each time, the thickness only when its number differs.
void scriviRiga(ui::LegacyCombo* nome, QLineEdit* spessore, const auto& riga,
                runtime::NumberLanguage lingua) {
    nome->setText(riga.materiale);
    mostraNumero(spessore, riga.spessore, lingua);
}

// textChanged is emitted for typed and for written text alike, so writes by code are read back
// too. With the panel as context object the connection ends when the panel is destroyed.
void leggiCambi(QObject* pannello, ui::LegacyCombo* c, const std::function<void()>& leggi) {
    QObject::connect(c->lineEdit(), &QLineEdit::textChanged, pannello, leggi);
}
void leggiCambi(QObject* pannello, QLineEdit* b, const std::function<void()>& leggi) {
    QObject::connect(b, &QLineEdit::textChanged, pannello, leggi);
}
// stateChanged also reports the step between ticked and greyed, which a plain on/off signal would
// not show.
void leggiCambi(QObject* pannello, QCheckBox* c, const std::function<void()>& leggi) {
    QObject::connect(c, &QCheckBox::stateChanged, pannello, leggi);
}

// Rows join or leave the element by being shown or hidden.
bool mostrataONascosta(const QEvent* e) {
    // These events go to a widget when it is itself shown or hidden within its parent. Turning to
    // another page of the window does not send them to the rows, so it does not count as rows
    // joining or leaving.
    return e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent;
}

// Fills the list with "1 ", "2 " and so on, each with a trailing space. The edit text is set last
// because clearing and filling an editable combo changes it.
void riempiNumeri(ui::LegacyCombo* c, int ultimo, const QString& testo) {
    c->clear();
    for (int n = 1; n <= ultimo; ++n)
        c->addItem(QString::number(n) + u' ');
    c->setEditText(testo);
}

// Turns an index outside the array, negative ones included, into a null pointer, which the callers
// in this document test before use.
template <class T, std::size_t N> T* at(const std::array<T*, N>& a, int i) {
    return i >= 0 && i < static_cast<int>(N) ? a[static_cast<std::size_t>(i)] : nullptr;
}

} // namespace

// ---- "Parete 1 SEA", "Parete 2 SEA" ----

PannelloSEA::PannelloSEA(QWidget* pagina, int foglia, documento::DocumentoIntercapedini& documento)
    : QObject(pagina), foglia_(foglia), documento_(documento), pagina_(pagina) {
    // What a new page shows: the count "1", the first layer with its two damping rows.
    vista_.righe = 1;
    vista_.strati[0].inUso = true;
    vista_.smorzanti[0].inUso = true;
    vista_.smorzanti[1].inUso = true;
    for (std::size_t j = 0; j < didascalieSmorzanti_.size(); ++j)
        didascalieSmorzanti_[j] = j % 2 == 0 ? QStringLiteral("Lato dx") : QStringLiteral("Lato sx");
    // The starting state is stored before the observer is registered, so this write cannot call
    // mostraDocumento and build the controls at once.
    documento_.aggiornaDallaVista(foglia_, vista_);
    const Parte parte = foglia_ == 1 ? Parte::PareteSEA1 : Parte::PareteSEA2;
    documento_.osserva([this, parte](Parte cambiata) {
        if (cambiata == parte)
            mostraDocumento();
    });
}

// Builds the controls on first need and does nothing on later calls. The order matters: make,
// apply the defaults, run the waiting work, copy vista_ in, and only then connect. Connecting
// earlier would let leggi store a half-filled page in the document.
void PannelloSEA::costruisci() {
    if (costruito())
        return;
    creaControlli(pagina_);
    if (predefiniti_)
        riempiNumeri(numero_, 3, QStringLiteral("1 "));
    // The work asked of the controls before they were made, in its order.
    eseguiAttesa();
    // What the page shows, its tips and the texts in the configured language.
    mostraConteggio(vista_.righe);
    for (std::size_t k = 0; k < materiali_.size(); ++k) {
        scriviRiga(materiali_[k], spessori_[k], vista_.strati[k], lingua_);
        // A null tip means none was asked for while the controls were waiting; an empty but
        // non-null tip is still written.
        if (!suggerimenti_[0][k].isNull())
            materiali_[k]->setToolTip(suggerimenti_[0][k]);
    }
    for (std::size_t j = 0; j < spunte_.size(); ++j) {
        scriviRiga(materialiSmorzanti_[j], spessoriSmorzanti_[j], vista_.smorzanti[j], lingua_);
        if (!suggerimenti_[1][j].isNull())
            materialiSmorzanti_[j]->setToolTip(suggerimenti_[1][j]);
        spunte_[j]->setText(didascalieSmorzanti_[j]);
    }
    // testi now finds the controls made and writes the captions, where before it could only keep
    // the texts for this moment.
    if (testi_)
        testi((*testi_)[0], (*testi_)[1], (*testi_)[2]);

    // Every text written into the page reaches the document, whoever wrote it.
    auto leggiOra = [this] { leggi(); };
    leggiCambi(this, numero_, leggiOra);
    for (std::size_t k = 0; k < materiali_.size(); ++k) {
        leggiCambi(this, materiali_[k], leggiOra);
        leggiCambi(this, spessori_[k], leggiOra);
    }
    for (std::size_t j = 0; j < spunte_.size(); ++j) {
        leggiCambi(this, spunte_[j], leggiOra);
        leggiCambi(this, materialiSmorzanti_[j], leggiOra);
        leggiCambi(this, spessoriSmorzanti_[j], leggiOra);
    }
    // One read for all the writes above, which were made before the connections existed and so
    // have not reached the document.
    leggi();
    // The window's handlers come last, so filling the page is not reported to the window as a
    // user's change.
    if (collegato_)
        collegaControlli();
}

void PannelloSEA::creaControlli(QWidget* p) {
    // The design's names of each leaf's controls end in the leaf's number.
    static constexpr std::array<std::array<std::string_view, 11>, 2> kNomi{{
        {"ComboMatSEA1", "LabelMatNormaleSEA1", "ComboMatNormaleSEA1", "CommandMatSEA1",
         "TextSpessoreMatSEA1", "ChecklMatSmorzanteSEA1", "ComboMatSmorzanteSEA1", "CommandMatSmorzanteSEA1",
         "TextSpessoreMatSmorzanteSEA1", "LabelMaterialiSEA", "LabelSpessoreMatSEA1"},
        {"ComboMatSEA2", "LabelMatNormaleSEA2", "ComboMatNormaleSEA2", "CommandMatSEA2",
         "TextSpessoreMatSEA2", "ChecklMatSmorzanteSEA2", "ComboMatSmorzanteSEA2", "CommandMatSmorzanteSEA2",
         "TextSpessoreMatSmorzanteSEA2", "LabelMaterialiSEA", "LabelSpessoreMatSEA1"},
    }};
    // The last two names are the same for both leaves; for those the leaf's number minus one
    // serves as the index that tells them apart.
    const auto& nomi = kNomi[foglia_ == 1 ? 0 : 1];
    didascaliaNumero_ =
        nomina(label(p, QStringLiteral("N° materiali"), 240, 270, 1200), nomi[9], foglia_ - 1);
    numero_ = nomina(combo(p, 1560, 240, 735), nomi[0]);
    numero_->dropAllKeys();
    for (int n = 1; n <= 3; ++n)
        numero_->addItem(QString::number(n));
    numero_->setEditText(QStringLiteral("1"));
    // The side boxes take the type menus' long captions ("Lastra aggiuntiva lato esterno"),
    // so the material columns sit further right than on the other layer pages.
    didascaliaSpessore_ =
        nomina(label(p, QStringLiteral("Spes. (mm)"), 7410, 660, 1440), nomi[10], foglia_ - 1);
    // Each layer takes a block 1560 units high. For i = 1, y0 is 2460: the material row stands at
    // 2700 and its damping rows at 3120 and 3510.
    for (int i = 0; i < kStrati; ++i) {
        const int y0 = 900 + i * 1560;
        const auto u = static_cast<std::size_t>(i);
        didascalieStrati_[u] = nomina(label(p, QStringLiteral("Materiale:"), 240, y0, 2000), nomi[1], i);
        materiali_[u] = nomina(combo(p, 240, y0 + 240, 6705), nomi[2], i);
        pulsanti_[u] = nomina(dots(p, 6990, y0 + 240), nomi[3], i);
        spessori_[u] = nomina(box(p, QString(), 7410, y0 + 240, 1215), nomi[4], i);
        for (int d = 0; d < 2; ++d) {
            // Layer u owns damping rows 2u and 2u + 1, so row j belongs to layer j / 2. riga,
            // leggi and caselleRegolate rely on this numbering.
            const std::size_t j = 2 * u + static_cast<std::size_t>(d);
            const int y = y0 + 660 + d * 390;
            const int n = static_cast<int>(j);
            spunte_[j] =
                nomina(place(new QCheckBox(d == 0 ? QStringLiteral("Lato dx") : QStringLiteral("Lato sx"), p),
                             480, y + 30, 3300, 255),
                       nomi[5], n);
            materialiSmorzanti_[j] = nomina(combo(p, 3825, y, 3120), nomi[6], n);
            pulsantiSmorzanti_[j] = nomina(dots(p, 6990, y), nomi[7], n);
            spessoriSmorzanti_[j] = nomina(box(p, QString(), 7410, y, 1215), nomi[8], n);
            // The check box starts unticked, and smorzanteSpuntato enables these three only when
            // it is taken.
            materialiSmorzanti_[j]->setEnabled(false);
            pulsantiSmorzanti_[j]->setEnabled(false);
            spessoriSmorzanti_[j]->setEnabled(false);
        }
        // riga(u) reads the arrays filled just above, so it can be called only once both damping
        // rows of the layer exist.
        if (i > 0)
            for (QWidget* w : riga(u))
                w->hide();
    }
    // Must agree with the rows left visible, because leggi takes a row's use from this number and
    // not from the widgets.
    stratiMostrati_ = 1;
    // The filters go on after the rows were hidden: eventFilter calls leggi, which needs all the
    // boxes to exist. One watched combo per row is enough, since a row's widgets are shown and
    // hidden together.
    for (QWidget* w : materiali_)
        w->installEventFilter(this);
    for (QWidget* w : materialiSmorzanti_)
        w->installEventFilter(this);
}

// Puts "Lato sx" on the even damping rows and "Lato dx" on the odd ones, the reverse of the
// constructor, and sets the count back to 1. Before the build only the captions, a flag and vista_
// change; costruisci then fills the list.
void PannelloSEA::impostaPredefiniti() {
    for (std::size_t j = 0; j < didascalieSmorzanti_.size(); ++j)
        didascalieSmorzanti_[j] = j % 2 == 0 ? QStringLiteral("Lato sx") : QStringLiteral("Lato dx");
    if (!costruito()) {
        // The list of counts waits for the controls; its text reaches the document now.
        predefiniti_ = true;
        vista_.righe = 1;
        documento_.aggiornaDallaVista(foglia_, vista_);
        return;
    }
    riempiNumeri(numero_, 3, QStringLiteral("1 "));
    for (std::size_t j = 0; j < spunte_.size(); ++j)
        spunte_[j]->setText(didascalieSmorzanti_[j]);
}

// May be called before or after the build. collegato_ makes costruisci connect the controls later,
// and it also lets scriviSpessore call the handler while there are no controls yet.
void PannelloSEA::collega(Azioni azioni) {
    azioni_ = std::move(azioni);
    collegato_ = true;
    if (costruito())
        collegaControlli();
}

void PannelloSEA::collegaControlli() {
    auto modificato = [this] {
        if (azioni_.modificato)
            azioni_.modificato();
    };
    // Wraps a window handler so that the page is read first: the handler then finds the new values
    // in the document. The handler is copied here, as azioni_ holds it at the moment of
    // connecting.
    auto dopo = [this](const std::function<void(Fila, int)>& h, Fila fila, int i) {
        return [this, h, fila, i] {
            leggi();
            if (h)
                h(fila, i);
        };
    };
    numero_->onChange = [this] { numeroCambiato(); };
    // Choosing an entry from the list goes directly to the rows, without the corrections
    // numeroCambiato makes for typed text.
    numero_->onClick = [this] {
        leggi();
        mostraStrati();
    };
    for (int i = 0; i < kSmorzanti; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // One loop serves both arrays; there are more damping rows than layers, so the layer
        // arrays are touched only while i is within them.
        if (i < kStrati) {
            materiali_[u]->onClick = dopo(azioni_.materialeScelto, Fila::Strato, i);
            // While the user types only `modificato` is called, at each keystroke; the thickness
            // handler waits for the end of the editing.
            onThicknessChange(spessori_[u], dopo(azioni_.spessoreCambiato, Fila::Strato, i), modificato);
        }
        materialiSmorzanti_[u]->onClick = dopo(azioni_.materialeScelto, Fila::Smorzante, i);
        onThicknessChange(spessoriSmorzanti_[u], dopo(azioni_.spessoreCambiato, Fila::Smorzante, i),
                          modificato);
        ui::onClick(spunte_[u], [this, i] {
            leggi();
            smorzanteSpuntato(i);
        });
    }
    for (int i = 0; i < kStrati; ++i)
        ui::onClick(pulsanti_[static_cast<std::size_t>(i)], dopo(azioni_.sceltaMateriale, Fila::Strato, i));
    for (int i = 0; i < kSmorzanti; ++i)
        ui::onClick(pulsantiSmorzanti_[static_cast<std::size_t>(i)],
                    dopo(azioni_.sceltaMateriale, Fila::Smorzante, i));
    for (QLineEdit* b : spessori_)
        NumericKeyFilter::install(b, NumericKeyFilter::Tipo::Numerico, false);
    for (QLineEdit* b : spessoriSmorzanti_)
        NumericKeyFilter::install(b, NumericKeyFilter::Tipo::Numerico, false);
}

// Reads the page again when a material combo is shown or hidden, then passes the event on
// unfiltered.
bool PannelloSEA::eventFilter(QObject* watched, QEvent* event) {
    if (mostrataONascosta(event))
        leggi();
    return QObject::eventFilter(watched, event);
}

// Builds a complete new record from the controls and hands it over in one call. It dereferences
// all of them, so it may run only after creaControlli. Hidden rows keep their texts in the record
// and are only marked as not in use.
void PannelloSEA::leggi() {
    documento::PareteSEA v;
    v.righe = documento::Conteggio::delTesto(numero_->text());
    for (std::size_t k = 0; k < v.strati.size(); ++k)
        v.strati[k] = {materiali_[k]->text(), documento::numeroDelTesto(spessori_[k]->text()),
                       k < stratiMostrati_};
    // A layer's two damping layers go with it.
    for (std::size_t j = 0; j < v.smorzanti.size(); ++j)
        v.smorzanti[j] = {spuntata(spunte_[j]), materialiSmorzanti_[j]->text(),
                          documento::numeroDelTesto(spessoriSmorzanti_[j]->text()), j / 2 < stratiMostrati_};
    documento_.aggiornaDallaVista(foglia_, v);
}

// The document's values into the controls in the order a user would type them:
// each control's own handling runs as for an edit, and each write is read back,
// so the document ends as the page shows it. Which rows are in use is the
// page's to decide (the count written here decides it).
void PannelloSEA::mostraDocumento() {
    // The copy must be taken before costruisci, which ends by reading the page into the document
    // and would replace the new values with the old ones.
    const documento::PareteSEA v = parete();
    // Made showing the page before the change, so each control's handling runs on it.
    costruisci();
    // The count goes first: once the actions are connected, its change lays out the rows again and
    // calls stratiMostrati, so the rows' texts have to be written after it.
    mostraConteggio(v.righe);
    for (std::size_t k = 0; k < v.strati.size(); ++k)
        scriviRiga(materiali_[k], spessori_[k], v.strati[k], lingua_);
    for (std::size_t j = 0; j < v.smorzanti.size(); ++j) {
        spunta(spunte_[j], v.smorzanti[j].presente);
        scriviRiga(materialiSmorzanti_[j], spessoriSmorzanti_[j], v.smorzanti[j], lingua_);
    }
    leggi();
}

// The count as the combo shows it, written only when it holds another.
void PannelloSEA::mostraConteggio(const documento::Conteggio& n) {
    // Compares counts, not texts, so another spelling of the same count is left alone and no
    // change is sent.
    if (documento::Conteggio::delTesto(numero_->text()) != n)
        numero_->setText(documento::testoFile(n));
}

// The widgets of layer k: its material row and its two damping rows.
std::vector<QWidget*> PannelloSEA::riga(std::size_t k) const {
    std::vector<QWidget*> r{didascalieStrati_[k], materiali_[k], pulsanti_[k], spessori_[k]};
    for (std::size_t j : {2 * k, 2 * k + 1})
        r.insert(r.end(), {spunte_[j], materialiSmorzanti_[j], pulsantiSmorzanti_[j], spessoriSmorzanti_[j]});
    return r;
}

// Runs on each change of the count's text and corrects it before the rows are laid out. A count
// above kStrati is replaced by kStrati; an empty one becomes "1".
void PannelloSEA::numeroCambiato() {
    // A typed count reaches the document before what follows reads it.
    leggi();
    if (azioni_.modificato)
        azioni_.modificato();
    // The rows are left to the change that writing "1" sets off, which enters this method again
    // with a usable count.
    if (numero_->text().isEmpty()) {
        numero_->setText(QStringLiteral("1"));
        return;
    }
    const auto n = rules::wholeNumber(numero_->text());
    if (n && *n > kStrati)
        numero_->setText(QString::number(kStrati));
    mostraStrati();
}

// Hides all the rows and then shows the first n. The hide and show events call leggi along the
// way, so stratiMostrati_ is set before each of the two passes and the document sees the right
// rows in use.
void PannelloSEA::mostraStrati() {
    stratiMostrati_ = 0;
    for (std::size_t k = 0; k < kStrati; ++k)
        for (QWidget* w : riga(k))
            w->hide();
    // A count that is not a whole number (a stored project) shows and reloads nothing.
    const auto count = rules::wholeNumber(numero_->text());
    if (!count)
        return;
    // A count of 0 or less leaves no row shown, yet stratiMostrati is still called, with 0. Only
    // text that is not a whole number ends without that call.
    const int n = std::clamp(*count, 0, kStrati);
    stratiMostrati_ = static_cast<std::size_t>(n);
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k)
        for (QWidget* w : riga(k))
            w->show();
    if (azioni_.stratiMostrati)
        azioni_.stratiMostrati(n);
}

// Enables or disables the damping row to match its box. Disabling does not clear it: leggi still
// stores its material and thickness, with `presente` false, so ticking the box again brings them
// back into use.
void PannelloSEA::smorzanteSpuntato(int j) {
    if (azioni_.modificato)
        azioni_.modificato();
    const auto u = static_cast<std::size_t>(j);
    const bool on = spuntata(spunte_[u]);
    for (QWidget* w : std::initializer_list<QWidget*>{materialiSmorzanti_[u], spessoriSmorzanti_[u],
                                                      pulsantiSmorzanti_[u]})
        w->setEnabled(on);
    if (azioni_.smorzanteSpuntato)
        azioni_.smorzanteSpuntato();
}

// Gives the text that names where a chosen material goes, with the leaf's number in it: the
// damping rows of leaf 2 give "Parete 2 smorzante SEA".
QString PannelloSEA::destinazione(Fila fila) const {
    return fila == Fila::Smorzante ? QStringLiteral("Parete %1 smorzante SEA").arg(foglia_)
                                   : QStringLiteral("Parete %1 normale SEA").arg(foglia_);
}

// Without controls the three texts are kept together in testi_, and costruisci calls this method
// again with them. With controls they are written at once.
void PannelloSEA::testi(const QString& numeroMateriali, const QString& materiale, const QString& spessore) {
    if (!costruito()) {
        testi_ = {numeroMateriali, materiale, spessore};
        return;
    }
    didascaliaNumero_->setText(numeroMateriali);
    for (QLabel* l : didascalieStrati_)
        l->setText(materiale);
    didascaliaSpessore_->setText(spessore);
}

// The array is updated in both states, so didascaliaSmorzante answers correctly before the build
// and costruisci finds the right captions.
void PannelloSEA::didascalieSmorzanti(const QString& primo, const QString& secondo) {
    for (std::size_t j = 0; j < didascalieSmorzanti_.size(); ++j)
        didascalieSmorzanti_[j] = j % 2 == 0 ? primo : secondo;
    if (!costruito())
        return;
    for (std::size_t i = 0; i < kStrati; ++i) {
        spunte_[2 * i]->setText(primo);
        spunte_[2 * i + 1]->setText(secondo);
    }
}

// Answers from the stored captions without building the page; once it is built the check box
// itself is asked. An index out of range gives an empty string in both cases.
QString PannelloSEA::didascaliaSmorzante(int j) const {
    if (!costruito())
        return j >= 0 && j < kSmorzanti ? didascalieSmorzanti_[static_cast<std::size_t>(j)] : QString();
    const QCheckBox* c = at(spunte_, j);
    return c ? c->text() : QString();
}

// Points into vista_, so it is of use only before the build: afterwards the controls hold the
// values and vista_ is no longer updated. Both pointers are null for an index out of range.
std::pair<QString*, documento::Numero*> PannelloSEA::rigaVista(Fila fila, int i) {
    const int n = fila == Fila::Strato ? kStrati : kSmorzanti;
    if (i < 0 || i >= n)
        return {nullptr, nullptr};
    const auto u = static_cast<std::size_t>(i);
    if (fila == Fila::Strato)
        return {&vista_.strati[u].materiale, &vista_.strati[u].spessore};
    return {&vista_.smorzanti[u].materiale, &vista_.smorzanti[u].spessore};
}

void PannelloSEA::scriviMateriale(Fila fila, int i, const QString& t) {
    // With controls, writing the combo is enough, because its textChanged connection calls leggi.
    // Without them the same effect needs the write to vista_ and the update of the document below.
    if (costruito()) {
        if (ui::LegacyCombo* c = listaMateriali(fila, i))
            c->setText(t);
        return;
    }
    // The material lists run no handler on a written text.
    if (QString* m = rigaVista(fila, i).first) {
        *m = t;
        documento_.aggiornaDallaVista(foglia_, vista_);
    }
}

void PannelloSEA::suggerimentoMateriale(Fila fila, int i, const QString& t) {
    if (costruito()) {
        if (ui::LegacyCombo* c = listaMateriali(fila, i))
            c->setToolTip(t);
        return;
    }
    // The first index must match what costruisci reads: 0 for the layers' tips, 1 for the damping
    // rows'. rigaVista serves here only as the range check.
    if (rigaVista(fila, i).first)
        suggerimenti_[fila == Fila::Strato ? 0 : 1][static_cast<std::size_t>(i)] = t;
}

void PannelloSEA::scriviSpessore(Fila fila, int i, const QString& t) {
    // With controls, a text that differs from the box's goes through onThicknessChange, which runs
    // the handler at once because nothing was typed.
    if (costruito()) {
        if (QLineEdit* b = casellaSpessore(fila, i))
            b->setText(t);
        return;
    }
    // As the box would: a new text reaches the document, then the handler.
    documento::Numero* s = rigaVista(fila, i).second;
    // Compared as numbers: writing the value already held updates nothing and calls no handler.
    // The null test must come first in the condition below, since an index out of range gives no
    // row to compare.
    const documento::Numero n = documento::numeroDelTesto(t);
    if (!s || *s == n)
        return;
    *s = n;
    documento_.aggiornaDallaVista(foglia_, vista_);
    if (collegato_ && azioni_.spessoreCambiato)
        azioni_.spessoreCambiato(fila, i);
}

// pronto() comes before the arrays are read, as their pointers are null until creaControlli has
// run. The result is null for an index out of range.
ui::LegacyCombo* PannelloSEA::listaMateriali(Fila fila, int i) const {
    const PannelloSEA& p = pronto();
    return fila == Fila::Strato ? at(p.materiali_, i) : at(p.materialiSmorzanti_, i);
}

QLineEdit* PannelloSEA::casellaSpessore(Fila fila, int i) const {
    const PannelloSEA& p = pronto();
    return fila == Fila::Strato ? at(p.spessori_, i) : at(p.spessoriSmorzanti_, i);
}

// Pairs each thickness box with its heading and a row number counted from 1. Both damping boxes of
// a layer carry the layer's number: rows 0 and 1 give 1, rows 2 and 3 give 2.
std::vector<CasellaSEA> PannelloSEA::caselleRegolate() const {
    (void)pronto();
    const QString didascalia = didascaliaSpessore_->text();
    std::vector<CasellaSEA> v;
    v.reserve(spessori_.size() + spessoriSmorzanti_.size());
    for (std::size_t i = 0; i < spessori_.size(); ++i)
        v.push_back({spessori_[i], didascalia, static_cast<int>(i) + 1});
    for (std::size_t i = 0; i < spessoriSmorzanti_.size(); ++i)
        v.push_back({spessoriSmorzanti_[i], didascalia, static_cast<int>(i / 2) + 1});
    return v;
}

std::vector<QComboBox*> PannelloSEA::elenchi() const {
    (void)pronto();
    std::vector<QComboBox*> v{numero_};
    // The order is the count, then a layer's material list followed by a damping list in turn.
    // Since there are more damping lists than layers, the remaining ones close the vector.
    for (std::size_t i = 0; i < kSmorzanti; ++i) {
        if (i < kStrati)
            v.push_back(materiali_[i]);
        v.push_back(materialiSmorzanti_[i]);
    }
    return v;
}

// ---- "Intercapedine SEA" ----

PannelloIntercapedineSEA::PannelloIntercapedineSEA(QWidget* pagina,
                                                   documento::DocumentoIntercapedini& documento)
    : QObject(pagina), documento_(documento), pagina_(pagina) {
    // What a new page shows: no kind, the design's depth, every row in place, no damping layer.
    vista_.profondita = 50;
    for (auto& r : vista_.masse)
        r.inUso = true;
    for (auto& r : vista_.smorzanti)
        r.inUso = true;
    for (auto& r : vista_.fibre)
        r.inUso = true;
    didascalieSmorzanti_.fill(QStringLiteral("Materiale smorzante:"));
    // As on the leaf pages, this first write comes before the observer is registered and so cannot
    // start a build.
    documento_.aggiornaDallaVista(vista_);
    documento_.osserva([this](Parte cambiata) {
        if (cambiata == Parte::IntercapedineSEA)
            mostraDocumento();
    });
}

// Follows the same order as on the leaf pages: make, defaults, waiting work, values from vista_,
// connections, one read, and the window's handlers last. Moving the connections up would store
// half-filled pages in the document.
void PannelloIntercapedineSEA::costruisci() {
    if (costruito())
        return;
    creaControlli(pagina_);
    if (predefiniti_)
        predefinitiDeiControlli();
    // The work asked of the controls before they were made, in its order.
    eseguiAttesa();
    // What the page shows, its tips and the texts in the configured language.
    mostraNumero(profondita_, vista_.profondita, lingua_);
    // Shared by the mass, damping and fibre rows; a null tip is one that was never set and leaves
    // the combo's own tip alone.
    auto riga = [this](ui::LegacyCombo* c, QLineEdit* b, const auto& r, const QString& suggerimento) {
        scriviRiga(c, b, r, lingua_);
        if (!suggerimento.isNull())
            c->setToolTip(suggerimento);
    };
    for (std::size_t i = 0; i < kMasse; ++i) {
        riga(materialiMasse_[i], spessoriMasse_[i], vista_.masse[i], suggerimenti_[0][i]);
        riga(materialiSmorzanti_[i], spessoriSmorzanti_[i], vista_.smorzanti[i], suggerimenti_[1][i]);
        spunte_[i]->setText(didascalieSmorzanti_[i]);
    }
    // Fibre rows need their own loop because there is one more of them than of the masses.
    for (std::size_t i = 0; i < kFibre; ++i)
        riga(materialiFibre_[i], spessoriFibre_[i], vista_.fibre[i], suggerimenti_[2][i]);
    if (testi_)
        testi((*testi_)[0], (*testi_)[1], (*testi_)[2], (*testi_)[3], (*testi_)[4]);

    auto leggiOra = [this] { leggi(); };
    // The kind is read by its index, so the index signal is followed here and not the combo's
    // text.
    QObject::connect(tipo_, &QComboBox::currentIndexChanged, this, leggiOra);
    leggiCambi(this, profondita_, leggiOra);
    for (std::size_t i = 0; i < kMasse; ++i) {
        leggiCambi(this, materialiMasse_[i], leggiOra);
        leggiCambi(this, spessoriMasse_[i], leggiOra);
        leggiCambi(this, spunte_[i], leggiOra);
        leggiCambi(this, materialiSmorzanti_[i], leggiOra);
        leggiCambi(this, spessoriSmorzanti_[i], leggiOra);
    }
    for (std::size_t i = 0; i < kFibre; ++i) {
        leggiCambi(this, materialiFibre_[i], leggiOra);
        leggiCambi(this, spessoriFibre_[i], leggiOra);
    }
    leggi();
    if (collegato_)
        collegaControlli();
}

void PannelloIntercapedineSEA::creaControlli(QWidget* p) {
    didascalieTipo_[0] =
        nomina(label(p, QStringLiteral("Stratigrafia"), 240, 270, 1300), "LabelTipoIntSEA", 0);
    tipo_ = nomina(combo(p, 1680, 240, 4335), "ComboTipoIntercSEA");
    tipo_->dropAllKeys();
    didascalieTipo_[1] =
        nomina(label(p, QStringLiteral("Spessore [mm]"), 240, 690, 1380), "LabelTipoIntSEA", 1);
    profondita_ = nomina(box(p, QStringLiteral("50"), 1680, 660, 975), "TextSpessoreIntercSEA");
    didascaliaSpessore_ =
        nomina(label(p, QStringLiteral("Spessore (mm)"), 5880, 1140, 1440), "LabelSpessoreMatSEA1", 2);
    // A running position shared by the two lambdas: a fibre row moves it by 420, a mass with its
    // damping row by 840. The order of the calls below therefore sets the stacking.
    int y = 1440;
    auto fibra = [&](int i) {
        const auto u = static_cast<std::size_t>(i);
        didascalieFibre_[u] = nomina(label(p, QStringLiteral("Materiale (fibroso):"), 240, y + 30, 1700),
                                     "LabelMatFibraIntercSEA", i);
        materialiFibre_[u] = nomina(combo(p, 1980, y, 3435), "ComboMatFibraIntercSEA", i);
        pulsantiFibre_[u] = nomina(dots(p, 5460, y), "CommandMatFibraIntercSEA", i);
        spessoriFibre_[u] = nomina(box(p, QString(), 5880, y, 1215), "TextSpessoreMatFibraIntercSEA", i);
        y += 420;
    };
    auto massa = [&](int i) {
        const auto u = static_cast<std::size_t>(i);
        didascalieMasse_[u] = nomina(label(p, QStringLiteral("Materiale (massa):"), 240, y + 30, 1700),
                                     "LabelMatMassaIntercSEA", i);
        materialiMasse_[u] = nomina(combo(p, 1980, y, 3435), "ComboMatMassaIntercSEA", i);
        pulsantiMasse_[u] = nomina(dots(p, 5460, y), "CommandMatMassaIntercSEA", i);
        spessoriMasse_[u] = nomina(box(p, QString(), 5880, y, 1215), "TextSpessoreMatMassaIntercSEA", i);
        y += 420;
        spunte_[u] =
            nomina(place(new QCheckBox(QStringLiteral("Materiale smorzante:"), p), 240, y + 30, 1700, 255),
                   "ChecklMatSmorzanteIntercSEA", i);
        materialiSmorzanti_[u] = nomina(combo(p, 1980, y, 3435), "ComboMatSmorzIntercSEA", i);
        pulsantiSmorzanti_[u] = nomina(dots(p, 5460, y), "CommandMatSmorzIntercSEA", i);
        spessoriSmorzanti_[u] = nomina(box(p, QString(), 5880, y, 1215), "TextSpessoreMatSmorzIntercSEA", i);
        materialiSmorzanti_[u]->setEnabled(false);
        pulsantiSmorzanti_[u]->setEnabled(false);
        spessoriSmorzanti_[u]->setEnabled(false);
        y += 420;
    };
    // Gives fibre 0 at 1440, mass 0 at 1860 with damping at 2280, fibre 1 at 2700, mass 1 at 3120
    // with damping at 3540, and fibre 2 at 3960. configura moves the rows when a kind is chosen.
    fibra(0);
    massa(0);
    fibra(1);
    massa(1);
    fibra(2);
    // Three lines per mass, drawn as thin frames; they have no geometry yet and stay hidden until
    // configura places them.
    for (std::size_t l = 0; l < parentesi_.size(); ++l) {
        auto* line = nomina(new QFrame(p), "LineMassaIntercSea", static_cast<int>(l));
        line->setStyleSheet(QStringLiteral("background: rgb(128,128,128);"));
        line->hide();
        parentesi_[l] = line;
    }
    // Installed once all the rows exist, because the filter's leggi reads the complete page.
    for (std::size_t i = 0; i < kMasse; ++i) {
        materialiMasse_[i]->installEventFilter(this);
        materialiSmorzanti_[i]->installEventFilter(this);
    }
    for (QWidget* w : materialiFibre_)
        w->installEventFilter(this);
}

// Sets the depth to 30 in place of the constructor's 50. With controls the new text runs the depth
// box's own handling; without them it goes through vista_ and the rest waits for costruisci.
void PannelloIntercapedineSEA::impostaPredefiniti() {
    if (!costruito()) {
        // The kinds and the heading wait for the controls; the depth reaches the document now.
        predefiniti_ = true;
        vista_.profondita = 30;
        documento_.aggiornaDallaVista(vista_);
        return;
    }
    profondita_->setText(QStringLiteral("30"));
    predefinitiDeiControlli();
}

void PannelloIntercapedineSEA::predefinitiDeiControlli() {
    // Only an empty list is filled, so entries already put there, by mostraTipi for example, are
    // kept.
    if (tipo_->count() == 0) {
        for (const char* t : {"Intercapedine vuota", "Fibroso", "Fibroso+ Massa", "Massa+ Fibroso+ Massa",
                              "Fibroso+ Massa+ Fibroso", "Fibroso+ Massa+ Fibroso+ Massa",
                              "Fibroso+ Massa+ Fibroso+ Massa+ Fibroso"})
            tipo_->addItem(QString::fromUtf8(t));
        // Adding to an empty combo selects its first entry. Index -1 undoes that and clears the
        // text, which is why the text is set after it. The page then reads "Fibroso" with no kind
        // selected, and leggi stores -1.
        tipo_->setCurrentIndex(-1);
        tipo_->setEditText(QStringLiteral("Fibroso"));
    }
    // Thickness heading over the thickness column of the cavity rows.
    didascaliaSpessore_->setGeometry(twips(6480), twips(840), twips(1700), twips(255));
}

void PannelloIntercapedineSEA::collega(Azioni azioni) {
    azioni_ = std::move(azioni);
    collegato_ = true;
    if (costruito())
        collegaControlli();
}

void PannelloIntercapedineSEA::collegaControlli() {
    auto modificato = [this] {
        if (azioni_.modificato)
            azioni_.modificato();
    };
    // Looks the action up in azioni_ when it runs, not when it is connected. The page is read
    // first so that the action finds the chosen material in the document.
    auto scelto = [this](Fila fila, int i) {
        return [this, fila, i] {
            leggi();
            if (azioni_.materialeScelto)
                azioni_.materialeScelto(fila, i);
        };
    };
    // Goes through spessoreCambiato instead of calling the action directly, so that the depth
    // follows the layers after each change.
    auto spessore = [this](Fila fila, int i) {
        return [this, fila, i] {
            leggi();
            spessoreCambiato(fila, i);
        };
    };
    tipo_->onClick = [this] {
        leggi();
        tipoScelto();
    };
    for (int i = 0; i < kFibre; ++i) {
        const auto u = static_cast<std::size_t>(i);
        materialiFibre_[u]->onClick = scelto(Fila::Fibra, i);
        onThicknessChange(spessoriFibre_[u], spessore(Fila::Fibra, i), modificato);
        if (i < kMasse) {
            materialiMasse_[u]->onClick = scelto(Fila::Massa, i);
            materialiSmorzanti_[u]->onClick = scelto(Fila::Smorzante, i);
            onThicknessChange(spessoriMasse_[u], spessore(Fila::Massa, i), modificato);
            onThicknessChange(spessoriSmorzanti_[u], spessore(Fila::Smorzante, i), modificato);
            ui::onClick(spunte_[u], [this, i] {
                leggi();
                smorzanteSpuntato(i);
            });
        }
    }
    // The depth is handled at each keystroke, unlike the layer thicknesses, which wait for the end
    // of the editing. The filling in of an empty depth is left to the loss of focus.
    ui::onChange(profondita_, [this] {
        leggi();
        profonditaCambiata();
    });
    ui::onLostFocus(profondita_, [this] { profonditaLasciata(); });
    NumericKeyFilter::install(profondita_, NumericKeyFilter::Tipo::Numerico, false);
    // The mass and damping arrays have the same type and can share a loop; the fibre array has
    // another length and needs its own.
    for (const auto* caselle : {&spessoriMasse_, &spessoriSmorzanti_})
        for (QLineEdit* b : *caselle)
            NumericKeyFilter::install(b, NumericKeyFilter::Tipo::Numerico, false);
    for (QLineEdit* b : spessoriFibre_)
        NumericKeyFilter::install(b, NumericKeyFilter::Tipo::Numerico, false);

    // Generic because the button arrays differ in length. The inner lambda keeps only the row kind
    // and index, so the array reference is not needed after this call.
    auto pulsanti = [this](const auto& arr, Fila fila) {
        for (std::size_t i = 0; i < arr.size(); ++i)
            ui::onClick(arr[i], [this, fila, i] {
                leggi();
                if (azioni_.sceltaMateriale)
                    azioni_.sceltaMateriale(fila, static_cast<int>(i));
            });
    };
    pulsanti(pulsantiSmorzanti_, Fila::Smorzante);
    pulsanti(pulsantiMasse_, Fila::Massa);
    pulsanti(pulsantiFibre_, Fila::Fibra);
}

bool PannelloIntercapedineSEA::eventFilter(QObject* watched, QEvent* event) {
    if (mostrataONascosta(event))
        leggi();
    return QObject::eventFilter(watched, event);
}

// Replaces the cavity's whole record with what the controls hold. A row's use comes from
// masseMostrate_ and fibreMostrate_, which configura sets; a damping row shares the flag of its
// mass.
void PannelloIntercapedineSEA::leggi() {
    using documento::numeroDelTesto;
    documento::IntercapedineSEA v;
    v.tipo = tipo_->currentIndex();
    v.profondita = numeroDelTesto(profondita_->text());
    for (std::size_t i = 0; i < v.masse.size(); ++i) {
        v.masse[i] = {materialiMasse_[i]->text(), numeroDelTesto(spessoriMasse_[i]->text()),
                      masseMostrate_[i]};
        v.smorzanti[i] = {spuntata(spunte_[i]), materialiSmorzanti_[i]->text(),
                          numeroDelTesto(spessoriSmorzanti_[i]->text()), masseMostrate_[i]};
    }
    for (std::size_t i = 0; i < v.fibre.size(); ++i)
        v.fibre[i] = {materialiFibre_[i]->text(), numeroDelTesto(spessoriFibre_[i]->text()),
                      fibreMostrate_[i]};
    documento_.aggiornaDallaVista(v);
}

void PannelloIntercapedineSEA::mostraDocumento() {
    // Copied before costruisci, whose closing leggi would otherwise overwrite the values to be
    // shown.
    const documento::IntercapedineSEA v = intercapedine();
    // Made showing the page before the change, so each control's handling runs on it.
    costruisci();
    // The kind goes before the depth and the rows: its handling runs configura, which lays out the
    // rows and can rewrite the depth. An unchanged kind is skipped, so the layout is not redone.
    if (v.tipo != tipo_->currentIndex())
        tipo_->setListIndex(v.tipo);
    mostraNumero(profondita_, v.profondita, lingua_);
    for (std::size_t i = 0; i < v.masse.size(); ++i) {
        scriviRiga(materialiMasse_[i], spessoriMasse_[i], v.masse[i], lingua_);
        spunta(spunte_[i], v.smorzanti[i].presente);
        scriviRiga(materialiSmorzanti_[i], spessoriSmorzanti_[i], v.smorzanti[i], lingua_);
    }
    for (std::size_t i = 0; i < v.fibre.size(); ++i)
        scriviRiga(materialiFibre_[i], spessoriFibre_[i], v.fibre[i], lingua_);
    // Once connected, a thickness written above may have moved the depth through seguiStrati; this
    // last read leaves the document equal to what the page now shows.
    leggi();
}

// A row of the page: caption (or damping check), material, chooser and thickness.
std::array<QWidget*, 4> PannelloIntercapedineSEA::rigaMassa(std::size_t m) const {
    return {didascalieMasse_[m], materialiMasse_[m], pulsantiMasse_[m], spessoriMasse_[m]};
}
std::array<QWidget*, 4> PannelloIntercapedineSEA::rigaSmorzante(std::size_t m) const {
    return {spunte_[m], materialiSmorzanti_[m], pulsantiSmorzanti_[m], spessoriSmorzanti_[m]};
}
std::array<QWidget*, 4> PannelloIntercapedineSEA::rigaFibra(std::size_t k) const {
    return {didascalieFibre_[k], materialiFibre_[k], pulsantiFibre_[k], spessoriFibre_[k]};
}

// Collects the thicknesses that count and leaves the sum to seaCavitySum. The result is empty when
// a counted box holds something that is not a number, and -1 while one is still to be filled in,
// whichever comes first.
std::optional<int> PannelloIntercapedineSEA::spessoreStrati() const {
    // The rows in use and the damping layers taken, as the document holds them.
    std::vector<documento::Numero> contati;
    const documento::IntercapedineSEA& v = intercapedine();
    for (std::size_t u = 0; u < 3; ++u) {
        // The order decides which box is met first: mass 0, its damping, fibre 0, mass 1, its
        // damping, fibre 1, fibre 2. An unticked damping layer adds nothing, even with a thickness
        // in its box.
        if (u < kMasse && v.masse[u].inUso) {
            contati.push_back(v.masse[u].spessore);
            if (v.smorzanti[u].presente)
                contati.push_back(v.smorzanti[u].spessore);
        }
        if (v.fibre[u].inUso)
            contati.push_back(v.fibre[u].spessore);
    }
    // As the texts are summed: the first empty box waits (-1), text that is no number before it gives none.
    std::vector<std::optional<double>> numeri;
    // With 12, an empty box and "abc" the loop stops at the empty box and passes on {12, empty}.
    // With 12, "abc" and an empty box it returns no sum at all.
    for (const documento::Numero& n : contati) {
        if (n.nonNumero())
            return std::nullopt;
        numeri.emplace_back(n);
        if (!n)
            break;
    }
    return rules::seaCavitySum(numeri);
}

// Adapts the cavity's depth to the sum of its layers. The depth is written before `ricalcola`, so
// that the calculation finds the new one in the document. Returns false, with nothing done, when
// there is no sum.
bool PannelloIntercapedineSEA::seguiStrati() {
    const auto somma = spessoreStrati();
    if (!somma)
        return false;
    const auto passo = rules::seaDepthFollowUp(intercapedine().profondita, *somma);
    if (passo.newDepth)
        scriviProfonditaInterna(*passo.newDepth);
    if (passo.recompute && azioni_.ricalcola)
        azioni_.ricalcola();
    return true;
}

void PannelloIntercapedineSEA::tipoScelto() {
    if (azioni_.modificato)
        azioni_.modificato();
    const int index = tipo_->currentIndex();
    // No selection, index -1, becomes 255, which lies outside the list's indices; other indices
    // are cut to their low byte, so 3 stays 3.
    configura(index < 0 ? 255 : index & 0xFF);
}

// Lays the page out for a kind: all rows are hidden, then those named by seaCavityLayout are
// placed in their slots and shown. It ends by reading the page and letting the depth follow, since
// a new set of rows gives a new sum.
void PannelloIntercapedineSEA::configura(int tipo) {
    // Cleared before the rows are hidden, because each hide event makes leggi read these flags.
    masseMostrate_ = {};
    fibreMostrate_ = {};
    for (std::size_t u = 0; u < 3; ++u) {
        for (QWidget* w : rigaFibra(u))
            w->hide();
        if (u < kMasse) {
            for (QWidget* w : rigaMassa(u))
                w->hide();
            for (QWidget* w : rigaSmorzante(u))
                w->hide();
        }
    }
    for (auto* l : parentesi_)
        l->hide();
    // The thickness heading stands over rows: an empty cavity has none to head.
    didascaliaSpessore_->setVisible(tipo != 6 && !rules::seaCavityLayout(tipo).empty());

    // One button position per slot, 38 or 45 units below the top of the row's combo. The seven
    // entries cover the fullest layout, three fibre rows and two masses of two rows each; a slot
    // above 6 would read past the end.
    static constexpr std::array<int, 7> buttonTop{1365, 1958, 2558, 3165, 3765, 4365, 4965};
    auto captionTop = [](int slot) { return 1080 + 600 * slot; };
    // For slot 2 the caption stands at 2280, the combo and the thickness at 2520 and the button at
    // 2558.
    auto placeRow = [&](const std::array<QWidget*, 4>& row, int slot) {
        const auto& [caption, combo, button, thickness] = row;
        const int top = captionTop(slot);
        caption->setGeometry(twips(240), twips(top), twips(2400), twips(255));
        combo->setGeometry(twips(240), twips(top + 240), twips(5535), twips(315));
        button->setGeometry(twips(5880), twips(buttonTop[static_cast<std::size_t>(slot)]), twips(375),
                            twips(315));
        thickness->setGeometry(twips(6480), twips(top + 240), twips(735), twips(315));
        for (QWidget* w : row)
            w->show();
    };
    for (const auto& [row, slot] : rules::seaCavityLayout(tipo)) {
        using R = rules::CavityRow;
        if (row == R::Mass0 || row == R::Mass1) {
            const std::size_t m = row == R::Mass0 ? 0 : 1;
            // Set before placeRow shows the row, since the show event already makes leggi store
            // it.
            masseMostrate_[m] = true;
            placeRow(rigaMassa(m), slot);
            // A mass always takes two slots, its own and the next for its damping row, so the
            // layout must leave the following slot free.
            placeRow(rigaSmorzante(m), slot + 1);
            // Bracket: two short horizontal lines joined by a vertical one.
            const int y1 = captionTop(slot) + 120;
            // For a mass in slot 1, y1 is 1800 and y2 is 2400: the vertical line is 600 units
            // long, at the left of the captions. The plain 1 in the geometries is a thickness in
            // pixels, not converted from twips.
            const int y2 = captionTop(slot + 1) + 120;
            parentesi_[3 * m]->setGeometry(twips(120), twips(y1), twips(120), 1);
            parentesi_[3 * m + 1]->setGeometry(twips(120), twips(y2), twips(120), 1);
            parentesi_[3 * m + 2]->setGeometry(twips(120), twips(y1), 1, twips(y2 - y1));
            for (std::size_t l = 3 * m; l < 3 * m + 3; ++l)
                parentesi_[l]->show();
        } else {
            const std::size_t k = row == R::Fibre0 ? 0 : row == R::Fibre1 ? 1 : 2;
            fibreMostrate_[k] = true;
            placeRow(rigaFibra(k), slot);
        }
    }
    // The rows in use reach the document before the depth follows them.
    leggi();
    // A counted box that is not a number leaves the depth as it is.
    (void)seguiStrati();
}

// A layer's thickness stored by the window; then the depth follows the layers.
void PannelloIntercapedineSEA::spessoreCambiato(Fila fila, int i) {
    // The window's action runs before the sum is taken, so a thickness it corrects is counted with
    // its new value.
    if (azioni_.spessoreCambiato)
        azioni_.spessoreCambiato(fila, i);
    (void)seguiStrati();
}

// Besides enabling the row, ticking a damping layer changes the sum, because spessoreStrati counts
// its thickness only while it is taken. The depth therefore follows here too.
void PannelloIntercapedineSEA::smorzanteSpuntato(int i) {
    if (azioni_.modificato)
        azioni_.modificato();
    const auto u = static_cast<std::size_t>(i);
    const bool on = spuntata(spunte_[u]);
    for (QWidget* w : std::initializer_list<QWidget*>{materialiSmorzanti_[u], pulsantiSmorzanti_[u],
                                                      spessoriSmorzanti_[u]})
        w->setEnabled(on);
    (void)seguiStrati();
}

// Before the build the text is made from the stored number in the panel's language; afterwards it
// is the box's own text, as typed.
QString PannelloIntercapedineSEA::profondita() const {
    return costruito() ? profondita_->text() : documento::testoDelNumero(vista_.profondita, lingua_);
}

// The depth written by code: as the box would, a new text reaches the document, then the handler.
void PannelloIntercapedineSEA::scriviProfonditaInterna(const QString& testo) {
    // A text equal to the box's sends no change, so the handlers run only for a new depth. The
    // branch without controls does the same with the comparison of numbers below.
    if (costruito()) {
        profondita_->setText(testo);
        return;
    }
    const documento::Numero n = documento::numeroDelTesto(testo);
    if (vista_.profondita == n)
        return;
    vista_.profondita = n;
    documento_.aggiornaDallaVista(vista_);
    if (collegato_)
        profonditaCambiata();
}

void PannelloIntercapedineSEA::profonditaCambiata() {
    if (azioni_.modificato)
        azioni_.modificato();
    // An empty depth counts as a modification but is not passed on as a new depth, so clearing the
    // box to type another value does not reach the window's depth handler.
    if (profondita().isEmpty())
        return;
    if (azioni_.profonditaCambiata)
        azioni_.profonditaCambiata();
}

void PannelloIntercapedineSEA::profonditaLasciata() {
    // The code below uses the depth box directly, so the controls have to exist first.
    costruisci();
    // Without a `datiModificati` action the data count as unmodified and leaving the box does
    // nothing.
    if (!azioni_.datiModificati || !azioni_.datiModificati())
        return;
    const auto somma = spessoreStrati();
    // A missing sum, or the -1 of a layer still without thickness, gives nothing to compare the
    // depth with.
    if (!somma || *somma < 0)
        return;
    const auto passo = rules::seaDepthOnLeave(profondita_->text(), *somma);
    // Only an empty depth takes the layers' sum: what was typed stays, and a depth
    // the box does not take or thinner than the layers is refused by name when calculated.
    if (passo.newDepth && profondita_->text().isEmpty())
        profondita_->setText(*passo.newDepth);
    if (passo.recompute && azioni_.profonditaCambiata)
        azioni_.profonditaCambiata();
}

// The fibre case leaves the switch and returns at the end, so that the function returns a text on
// each path.
QString PannelloIntercapedineSEA::destinazione(Fila fila) {
    switch (fila) {
    case Fila::Massa:
        return QStringLiteral("Intercapedine massa SEA");
    case Fila::Smorzante:
        return QStringLiteral("Intercapedine smorzante SEA");
    case Fila::Fibra:
        break;
    }
    return QStringLiteral("Intercapedine fibra SEA");
}

void PannelloIntercapedineSEA::mostraTipi(const QStringList& tipi, int scelto) {
    costruisci();
    // Clearing drops the selection, so the chosen index can be set only after the new entries are
    // in.
    tipo_->clear();
    tipo_->addItems(tipi);
    tipo_->setListIndex(scelto);
    tipo_->setEnabled(true);
}

// Selecting needs the combo to exist, hence the access through pronto().
void PannelloIntercapedineSEA::scegliTipo(int tipo) {
    pronto().tipo_->setListIndex(tipo);
}

QLineEdit* PannelloIntercapedineSEA::casellaProfondita() const {
    return pronto().profondita_;
}

void PannelloIntercapedineSEA::testi(const QString& stratigrafia, const QString& spessore,
                                     const QString& massa, const QString& smorzante, const QString& fibra) {
    // Stored ahead of the check for controls, so that didascaliaSmorzante gives the new text even
    // while the page is not built.
    didascalieSmorzanti_.fill(smorzante);
    if (!costruito()) {
        testi_ = {stratigrafia, spessore, massa, smorzante, fibra};
        return;
    }
    didascalieTipo_[0]->setText(stratigrafia);
    didascalieTipo_[1]->setText(spessore);
    didascaliaSpessore_->setText(spessore);
    for (auto* l : didascalieMasse_)
        l->setText(massa);
    for (auto* c : spunte_)
        c->setText(smorzante);
    for (auto* l : didascalieFibre_)
        l->setText(fibra);
}

// A panel without controls answers from the stored captions and is not built for this. An index
// out of range gives an empty string in both states.
QString PannelloIntercapedineSEA::didascaliaSmorzante(int i) const {
    if (!costruito())
        return i >= 0 && i < kMasse ? didascalieSmorzanti_[static_cast<std::size_t>(i)] : QString();
    const QCheckBox* c = at(spunte_, i);
    return c ? c->text() : QString();
}

// The valid range depends on the row kind, as there are more fibre rows than masses; damping rows
// are limited like the masses. The pointers lead into vista_, which counts only until the controls
// exist.
std::pair<QString*, documento::Numero*> PannelloIntercapedineSEA::rigaVista(Fila fila, int i) {
    const int n = fila == Fila::Fibra ? kFibre : kMasse;
    if (i < 0 || i >= n)
        return {nullptr, nullptr};
    const auto u = static_cast<std::size_t>(i);
    switch (fila) {
    case Fila::Massa:
        return {&vista_.masse[u].materiale, &vista_.masse[u].spessore};
    case Fila::Smorzante:
        return {&vista_.smorzanti[u].materiale, &vista_.smorzanti[u].spessore};
    case Fila::Fibra:
        break;
    }
    return {&vista_.fibre[u].materiale, &vista_.fibre[u].spessore};
}

void PannelloIntercapedineSEA::scriviMateriale(Fila fila, int i, const QString& t) {
    // With controls the combo's textChanged connection brings the text to the document; without
    // them vista_ is changed and handed over here.
    if (costruito()) {
        if (ui::LegacyCombo* c = listaMateriali(fila, i))
            c->setText(t);
        return;
    }
    // The material lists run no handler on a written text.
    if (QString* m = rigaVista(fila, i).first) {
        *m = t;
        documento_.aggiornaDallaVista(vista_);
    }
}

void PannelloIntercapedineSEA::suggerimentoMateriale(Fila fila, int i, const QString& t) {
    if (costruito()) {
        if (ui::LegacyCombo* c = listaMateriali(fila, i))
            c->setToolTip(t);
        return;
    }
    // The value of Fila is the table's index, so its order must be mass, damping, fibre, as
    // costruisci reads the tips from 0, 1 and 2.
    if (rigaVista(fila, i).first)
        suggerimenti_[static_cast<std::size_t>(fila)][static_cast<std::size_t>(i)] = t;
}

void PannelloIntercapedineSEA::scriviSpessore(Fila fila, int i, const QString& t) {
    if (costruito()) {
        if (QLineEdit* b = casellaSpessore(fila, i))
            b->setText(t);
        return;
    }
    // As the box would: a new text reaches the document, then the handler, then the depth follows.
    documento::Numero* s = rigaVista(fila, i).second;
    // The same number again ends here, without updating the document or moving the depth, just as
    // a box sends no change for an unchanged text.
    const documento::Numero n = documento::numeroDelTesto(t);
    if (!s || *s == n)
        return;
    *s = n;
    documento_.aggiornaDallaVista(vista_);
    // Before collega has run, the number is only stored; afterwards the window's action and the
    // depth follow as they would for a box.
    if (collegato_)
        spessoreCambiato(fila, i);
}

// Gives null for an index outside the row kind's array. pronto() must precede the lookup because
// the array elements are null until the controls are made.
ui::LegacyCombo* PannelloIntercapedineSEA::listaMateriali(Fila fila, int i) const {
    (void)pronto();
    switch (fila) {
    case Fila::Massa:
        return at(materialiMasse_, i);
    case Fila::Smorzante:
        return at(materialiSmorzanti_, i);
    case Fila::Fibra:
        break;
    }
    return at(materialiFibre_, i);
}

QLineEdit* PannelloIntercapedineSEA::casellaSpessore(Fila fila, int i) const {
    (void)pronto();
    switch (fila) {
    case Fila::Massa:
        return at(spessoriMasse_, i);
    case Fila::Smorzante:
        return at(spessoriSmorzanti_, i);
    case Fila::Fibra:
        break;
    }
    return at(spessoriFibre_, i);
}

// A row's thickness by the row's caption: mass, damping and fibre rows share
// the thickness heading and their numbers.
std::vector<CasellaSEA> PannelloIntercapedineSEA::caselleRegolate() const {
    (void)pronto();
    const QString intestazione = didascaliaSpessore_->text();
    // Joins the row's own caption, as boxName gives it, with the shared heading, so that rows with
    // the same number can still be told apart.
    auto riga = [&intestazione](const QString& didascalia) -> QString {
        return ui::boxName(didascalia) + u", " + intestazione;
    };
    // The depth box stands outside the rows and gets number 0; the rows count from 1 within their
    // own kind.
    std::vector<CasellaSEA> v{{profondita_, didascalieTipo_[1]->text(), 0}};
    for (std::size_t i = 0; i < kMasse; ++i) {
        v.push_back({spessoriMasse_[i], riga(didascalieMasse_[i]->text()), static_cast<int>(i) + 1});
        v.push_back({spessoriSmorzanti_[i], riga(spunte_[i]->text()), static_cast<int>(i) + 1});
    }
    for (std::size_t i = 0; i < kFibre; ++i)
        v.push_back({spessoriFibre_[i], riga(didascalieFibre_[i]->text()), static_cast<int>(i) + 1});
    return v;
}

// The lists come in groups: the kind, then the masses, the fibres and the damping layers. This is
// not the order in which the rows stand on the page.
std::vector<QComboBox*> PannelloIntercapedineSEA::elenchi() const {
    (void)pronto();
    std::vector<QComboBox*> v{tipo_};
    v.insert(v.end(), materialiMasse_.begin(), materialiMasse_.end());
    v.insert(v.end(), materialiFibre_.begin(), materialiFibre_.end());
    v.insert(v.end(), materialiSmorzanti_.begin(), materialiSmorzanti_.end());
    return v;
}

} // namespace vorn::window
