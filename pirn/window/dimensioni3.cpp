#include "pirn/window/dimensioni3.h"
#include "pirn/window/stato_finestra.h"
#include "righe/pirn.h"

#include "common/pictures.h"
#include "pirn/geometria/ambienti.h"
#include "pirn/window/controlli_geometria.h"
#include "pirn/window/disegni_geometria.h"
#include "platform/runtime/building.h"
#include "platform/ui/controlli.h"
#include "platform/ui/events.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

#include <array>
#include <optional>
#include <string>

namespace pirn::window {

using namespace geometria;

namespace {

constexpr int kLarghezzaFacciata = 4695;
constexpr int kAltezzaFacciata = 3400;

QString Volume(const engine::StatoCalcolo& s, const dao::MessageTable& m) {
    return ui::formatValue(engine::VolumeRicevente(s), 2, LinguaNumeri(m));
}

QLineEdit* CasellaBloccata(QWidget* parent, const QString& testo, int x, int y, int w, int h) {
    QLineEdit* t = CasellaGeometria(parent, testo, x, y, w, h);
    t->setReadOnly(true);
    t->setFocusPolicy(Qt::NoFocus);
    return t;
}

} // namespace

Dimensioni3::Dimensioni3(DocumentoPirn doc, QWidget* parent)
    : QDialog(parent), st_(doc.st), m_(doc.Messaggi), doc_(doc) {
    const QString titolo = m_(riga::kZUMAROproCaratteristicheFacciata);
    PreparaDialogo(this, "Dimensioni3",
                   titolo.isEmpty() ? QStringLiteral("ZUMAROpro - Caratteristiche facciata") : titolo, true,
                   4965, 7755);
    creaControlli();
    InitMess();
    disegna_facciata();
}

Dimensioni3::~Dimensioni3() = default;

void Dimensioni3::creaControlli() {
    ToolbarFinestra = new QToolBar(this);
    ToolbarFinestra->setIconSize(QSize(24, 24));
    ui::placeTwips(ToolbarFinestra, 0, 0, 4965, 600);
    pulsanti = std::make_unique<ui::ToolbarButtons>(ToolbarFinestra);
    for (const char* nome : {"Nuovo", "Modifica", "Cancella"})
        pulsanti->add(
            QString::fromLatin1(nome),
            ZumaroCommonModule::CaricaIcona(QStringLiteral("icone/toolbar/%1.png").arg(QLatin1String(nome))),
            QString());
    pulsanti->onButtonClick([this](int i) { ToolbarFinestra_ButtonClick(i); });

    Disegno1 = PicturaGeometria(this, 120, 720, kLarghezzaFacciata, kAltezzaFacciata);
    Disegno1->installEventFilter(this);
    for (int i : {0, 1}) {
        auto* l = new QLabel(i == 0 ? QStringLiteral("Y") : QStringLiteral("X"), Disegno1);
        l->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
        l->setStyleSheet(QStringLiteral("background: white;"));
        l->adjustSize();
        const QRect g = ui::twipsRect(i == 0 ? 240 : 4200, i == 0 ? 120 : 2863, 0, 0);
        l->move(g.topLeft());
        Label1.set(i, l);
    }
    Label1.set(3, EtichettaGeometria(this, QStringLiteral("Infisso:"), 240, 4200, 1500));
    const struct {
        const char* testo;
        int x, w;
    } frecce[] = {{"<<", 240, 350}, {"<", 615, 300}, {">", 1560, 300}, {">>", 1890, 350}};
    for (int k = 0; k < 4; ++k) {
        Command4.set(
            k, Pulsante(this, QString::fromLatin1(frecce[k].testo), frecce[k].x, 4440, frecce[k].w, 255));
        ui::onClick(Command4[k], [this, k] { Command4_Click(k); });
    }
    Text3 = CasellaBloccata(this, QStringLiteral("0"), 945, 4440, 600, 285);

    Frame1 = Cornice(this, QStringLiteral("Dimensioni ambiente"), 120, 5040, 4695, 1935);
    QWidget* f = Frame1;
    Label1.set(2, EtichettaGeometria(f, QStringLiteral("Larghezza [m]:"), 120, 510, 1500));
    Label2 = EtichettaGeometria(f, QStringLiteral("Altezza [m]:"), 120, 855, 1500);
    Label3 = EtichettaGeometria(f, QString::fromUtf8("Profondità [m]:"), 120, 1215, 1500);
    Label4 = EtichettaGeometria(f, QString::fromUtf8("Volume [m³]:"), 120, 1560, 1500);
    Text1 = CasellaGeometria(f, QStringLiteral("4"), 1680, 480, 975);
    Text2 = CasellaGeometria(f, ui::numberText(2.7), 1680, 840, 975);
    Text4 = CasellaGeometria(f, QStringLiteral("5"), 1680, 1200, 975);
    Text5 = CasellaBloccata(f, QStringLiteral("54"), 1680, 1560, 975, 285);
    Text5->setFrame(false);
    Text5->setStyleSheet(QStringLiteral("color: %1; background: #F0F0F0;").arg(QLatin1String(kBluScuro)));
    for (QLineEdit* t : {Text1, Text2, Text4})
        t->installEventFilter(this);
    Command2 = Pulsante(this, QStringLiteral("Chiudi"), 1875, 7200, 1215, 375);
    ui::onClick(Command2, [this] { done(QDialog::Accepted); });
    nominaControlli();
}

void Dimensioni3::nominaControlli() {
    using ui::nomina;
    nomina(ToolbarFinestra, "ToolbarFinestra");
    nomina(Disegno1, "Disegno1");
    for (const auto& [i, w] : Label1)
        nomina(w, "Label1", i);
    for (const auto& [i, w] : Command4)
        nomina(w, "Command4", i);
    nomina(Text3, "Text3");
    nomina(Frame1, "Frame1");
    nomina(Label2, "Label2");
    nomina(Label3, "Label3");
    nomina(Label4, "Label4");
    nomina(Text1, "Text1");
    nomina(Text2, "Text2");
    nomina(Text4, "Text4");
    nomina(Text5, "Text5");
    nomina(Command2, "Command2");
}
void Dimensioni3::InitMess() {
    pulsanti->button(1)->setToolTip(m_(riga::kNuovaApertura));
    pulsanti->button(2)->setToolTip(m_(riga::kModificaApertura));
    pulsanti->button(3)->setToolTip(m_(riga::kCancellaAperture));
    Label1[3]->setText(m_(riga::kInfissoN));
    Frame1->setTitle(m_(riga::kDimensioniAmbienti));
    Label1[2]->setText(m_(riga::kLarghezzaM));
    Label2->setText(m_(riga::kAltezzaM));
    Label3->setText(m_(riga::kProfonditaM));
    Label4->setText(m_(riga::kVolumeM3));
    Command2->setText(m_(riga::kChiudi));
    regole();
}

int Dimensioni3::corrente() const {
    return Text3->text().toInt();
}

void Dimensioni3::disegna_facciata() {
    const ui::UserScale u = ScalaDisegno(kLarghezzaFacciata, kAltezzaFacciata);
    disegno_ = AggiornaFacciata(st_, corrente(), {std::abs(u.width), std::abs(u.height)});
    Text1->setText(ui::numberText(st_.LarghezzaDivisorio));
    Text2->setText(ui::numberText(st_.AltezzaDivisorio));
    Text4->setText(ui::numberText(st_.ProfonditaAmbiente));
    regole(); // the openings' extent may have changed
    aggiornaVolume();
    Disegno1->setDrawing([d = disegno_](ui::CanvasPainter& p) { DipingiFacciataDialogo(p, d); });
}

void Dimensioni3::aggiornaVolume() {
    Text5->setText(Volume(st_, m_));
}

double Dimensioni3::estensioneAperture(const QLineEdit* t) const {
    const double aperture = t == Text1 ? st_.MassimoXAperture : t == Text2 ? st_.MassimoYAperture : 0;
    return aperture > runtime::kBuildingSizeMin && aperture <= runtime::kBuildingSizeMax ? aperture : 0;
}

ui::NumberRange Dimensioni3::ammessi(const QLineEdit* t) const {
    // The openings must stay inside the facade: its size may not go below their extent.
    const double aperture = estensioneAperture(t);
    return {aperture > 0 ? aperture : runtime::kBuildingSizeMin, runtime::kBuildingSizeMax};
}

QString Dimensioni3::nome(const QLineEdit* t) const {
    const QLabel* etichetta = t == Text1 ? Label1[2] : t == Text2 ? Label2 : Label3;
    return ui::boxName(etichetta->text());
}

void Dimensioni3::regole() {
    for (QLineEdit* t : {Text1, Text2, Text4})
        ui::setBoxRule(t, nome(t), ammessi(t));
}

void Dimensioni3::Text_LostFocus(QLineEdit* t) {
    const bool profondita = t == Text4;
    double& valore = t == Text1   ? st_.LarghezzaDivisorio
                     : t == Text2 ? st_.AltezzaDivisorio
                                  : st_.ProfonditaAmbiente;
    const bool perAperture = estensioneAperture(t) > 0;
    const ui::NumberRange ammessi = this->ammessi(t);
    const QString nome = this->nome(t);
    const auto letto = ui::checkNumber(nome, t->text(), ammessi);
    const std::optional<double> numero = letto ? *letto : std::nullopt;
    if (!numero) {
        // The refusal names the box and what was typed; the box then gets the last good value back.
        const QString perche = perAperture ? m_(t == Text1 ? riga::kAperturaEsceFacciataDistanzaX
                                                           : riga::kAperturaEsceFacciataDistanzaY)
                                           : QString();
        const QString testo = ui::refusalText(nome, t->text(), ammessi, perche);
        t->setText(ui::numberText(valore));
        ui::msgBox(testo, ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
        QMetaObject::invokeMethod(
            t,
            [t] {
                t->setFocus();
                t->selectAll();
            },
            Qt::QueuedConnection);
        return;
    }
    valore = *numero;
    aggiornaVolume();
    if (profondita)
        return;
    disegna_facciata();
    doc_.finestra.facadeSceneChanged();
}

void Dimensioni3::Command4_Click(int k) {
    const QString prima = Text3->text();
    const int n = corrente();
    switch (k) {
    case 0:
        Text3->setText(QStringLiteral("0"));
        break;
    case 1:
        if (n != 0)
            Text3->setText(QString::number(n - 1));
        break;
    case 2:
        if (n != st_.NumeroAperture)
            Text3->setText(QString::number(n + 1));
        break;
    case 3:
        Text3->setText(QString::number(st_.NumeroAperture));
        break;
    default:
        return;
    }
    if (Text3->text() != prima) {
        disegna_facciata();
        doc_.finestra.facadeSceneChanged();
    }
}

void Dimensioni3::ToolbarFinestra_ButtonClick(int indice) {
    auto apri = [this] {
        Dimensioni4 d(doc_, corrente(), this);
        doc_.finestra.runModal(d);
        disegna_facciata();
        doc_.finestra.facadeSceneChanged();
        setFocus();
    };
    switch (indice) {
    case 1:
        if (!NuovaAperturaPossibile(st_)) {
            ui::msgBox(QString::fromUtf8(kTestoAperturePiene), ui::MsgButtons::OkOnly,
                       ui::MsgIcon::Exclamation, ui::kProductTitle, this);
            return;
        }
        st_.ImpostaAzioneApertura("Nuovo");
        apri();
        break;
    case 2:
        if (corrente() == 0)
            return;
        st_.ImpostaAzioneApertura("Modifica");
        apri();
        break;
    case 3:
        if (st_.NumeroAperture <= 0)
            return;
        if (ui::msgBox(m_(riga::kCancellareTutteApertureFacciata), ui::MsgButtons::YesNo,
                       ui::MsgIcon::Exclamation, ui::kProductTitle, this) != ui::MsgResult::Yes)
            return;
        CancellaAperture(st_);
        Text3->setText(QStringLiteral("0"));
        disegna_facciata();
        doc_.finestra.facadeSceneChanged();
        break;
    default:
        break;
    }
}

bool Dimensioni3::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == Text1 || watched == Text2 || watched == Text4))
        Text_LostFocus(static_cast<QLineEdit*>(watched));
    if (event->type() == QEvent::MouseButtonDblClick && watched == Disegno1) {
        ToolbarFinestra_ButtonClick(1);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Dimensioni3::done(int r) {
    // A size typed and not yet left counts, as the close button takes the focus first.
    if (QWidget* w = focusWidget(); w == Text1 || w == Text2 || w == Text4)
        Text_LostFocus(static_cast<QLineEdit*>(w));
    if (!scaricato_) {
        scaricato_ = true;
        RegistraDivisorio(st_);
        doc_.finestra.geometryChanged();
    }
    QDialog::done(r);
}

// ---- Dimensioni4 --------------------------------------------------------

Dimensioni4::Dimensioni4(DocumentoPirn doc, int corrente, QWidget* parent)
    : QDialog(parent), st_(doc.st), m_(doc.Messaggi), finestra_(doc.finestra) {
    const QString titolo = m_(riga::kDimensioniApertura), infisso = m_(riga::kInfissoN2);
    PreparaDialogo(this, "Dimensioni4", titolo.isEmpty() ? QStringLiteral("Dimensioni apertura") : titolo,
                   false, 4035, 3645);
    Label5 = EtichettaGeometria(this, infisso.isEmpty() ? QString::fromUtf8("Infisso N°:") : infisso, 240,
                                240, 1095);
    Text5 = CasellaBloccata(this, QStringLiteral("1"), 1560, 225, 975, 285);
    Text5->setFrame(false);
    Text5->setFont(QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
    Text5->setStyleSheet(QStringLiteral("color: %1; background: #F0F0F0;").arg(QLatin1String(kBluScuro)));
    Frame1 = Cornice(this, QStringLiteral("Specifiche dell'infisso"), 120, 720, 3735, 2175);
    QWidget* f = Frame1;
    Label1 = EtichettaGeometria(f, QStringLiteral("Larghezza infisso (m):"), 120, 480, 2255);
    Label2 = EtichettaGeometria(f, QStringLiteral("Altezza infisso (m):"), 120, 840, 2255);
    Label3 = EtichettaGeometria(f, QStringLiteral("Distanza X (m):"), 120, 1320, 1935);
    Label4 = EtichettaGeometria(f, QStringLiteral("Distanza Y (m):"), 120, 1680, 1815);
    Text1 = CasellaGeometria(f, ui::numberText(0.5), 2400, 480, 975);
    Text2 = CasellaGeometria(f, QStringLiteral("1"), 2400, 840, 975);
    Text3 = CasellaGeometria(f, QStringLiteral("0"), 2400, 1320, 975);
    Text4 = CasellaGeometria(f, QStringLiteral("0"), 2400, 1680, 975);
    Command1 = Pulsante(this, QStringLiteral("OK"), 1800, 3120, 975, 375);
    Command2 = Pulsante(this, QStringLiteral("Annulla"), 2880, 3120, 975, 375);
    ui::onClick(Command1, [this] { Command1_Click(); });
    ui::onClick(Command2, [this] { reject(); });
    nominaControlli();

    InitMess();
    if (st_.AzioneApertura == "Modifica") {
        Text5->setText(QString::number(corrente));
        if (corrente >= 1 && corrente <= engine::kMaxAperture) {
            const Apertura a = AperturaStato(st_, corrente);
            Text1->setText(ui::numberText(a.larghezza));
            Text2->setText(ui::numberText(a.altezza));
            Text3->setText(ui::numberText(a.x));
            Text4->setText(ui::numberText(a.y));
        }
    } else {
        Text5->setText(QString::number(st_.NumeroAperture + 1));
    }
}

void Dimensioni4::nominaControlli() {
    using ui::nomina;
    nomina(Label5, "Label5");
    nomina(Text5, "Text5");
    nomina(Frame1, "Frame1");
    nomina(Label1, "Label1");
    nomina(Label2, "Label2");
    nomina(Label3, "Label3");
    nomina(Label4, "Label4");
    nomina(Text1, "Text1");
    nomina(Text2, "Text2");
    nomina(Text3, "Text3");
    nomina(Text4, "Text4");
    nomina(Command1, "Command1");
    nomina(Command2, "Command2");
}
void Dimensioni4::InitMess() {
    Label5->setText(m_(riga::kInfissoN));
    Frame1->setTitle(m_(riga::kSpecificheDellInfisso));
    Label1->setText(m_(riga::kLarghezzaInfissoM));
    Label2->setText(m_(riga::kAltezzaInfissoM));
    Label3->setText(m_(riga::kDistanzaXM));
    Label4->setText(m_(riga::kDistanzaYM));
    Command1->setText(m_(riga::kOK));
    Command2->setText(m_(riga::kAnnulla));
    const std::array<ui::NumberRange, 5> ammessi = Ammessi();
    const std::array<std::pair<QLineEdit*, QLabel*>, 4> caselle{
        {{Text1, Label1}, {Text2, Label2}, {Text3, Label3}, {Text4, Label4}}};
    for (std::size_t k = 0; k < caselle.size(); ++k)
        ui::setBoxRule(caselle[k].first, ui::boxName(caselle[k].second->text()), ammessi[k + 1]);
}

std::array<ui::NumberRange, 5> Dimensioni4::Ammessi() const {
    // An opening lies on the facade: sizes above zero, corners from 0, none beyond the facade.
    const double w = st_.LarghezzaDivisorio, h = st_.AltezzaDivisorio;
    return {ui::NumberRange{}, ui::NumberRange{0, w, false}, ui::NumberRange{0, h, false},
            ui::NumberRange{0, w}, ui::NumberRange{0, h}};
}

void Dimensioni4::Command1_Click() {
    const int n = Text5->text().toInt();
    if (n < 1 || n > engine::kMaxAperture) {
        ui::msgCritical(QString::fromUtf8(kTestoAperturePiene), this);
        return;
    }
    QLineEdit* caselle[] = {nullptr, Text1, Text2, Text3, Text4};
    const QLabel* etichette[] = {nullptr, Label1, Label2, Label3, Label4};
    const std::array<ui::NumberRange, 5> ammessi = Ammessi();
    auto rifiuta = [&](int k, const QString& perche) {
        caselle[k]->setFocus();
        ui::msgCritical(
            ui::refusalText(ui::boxName(etichette[k]->text()), caselle[k]->text(), ammessi[k], perche), this);
    };
    std::array<std::string, 5> testi;
    for (int k = 1; k <= 4; ++k) {
        const auto letto = ui::checkNumber(QString(), caselle[k]->text(), ammessi[k]);
        const std::optional<double> numero = letto ? *letto : std::nullopt;
        if (!numero) {
            rifiuta(k, QString());
            return;
        }
        // A zero typed as "0,0" is the zero the corner checks take as "0".
        testi[static_cast<std::size_t>(k)] =
            *numero == 0 ? std::string("0") : caselle[k]->text().trimmed().toStdString();
    }
    const TestiApertura t{testi[1], testi[2], testi[3], testi[4]};
    if (const auto errore = VerificaApertura(st_, n, t)) {
        const int k = errore->casella;
        if (k == 1 || k == 2) {
            // Past the facade's edge: the distance and the size typed together.
            const int distanza = k + 2;
            caselle[k]->setFocus();
            ui::msgCritical(ui::boxName(etichette[distanza]->text()) + QStringLiteral(": ") +
                                caselle[distanza]->text().trimmed() + QStringLiteral(", ") +
                                ui::refusalText(ui::boxName(etichette[k]->text()), caselle[k]->text(),
                                                ammessi[k], m_(errore->messaggio)),
                            this);
        } else if (k == 3 || k == 4) {
            rifiuta(k, m_(errore->messaggio));
        } else {
            ui::msgCritical(m_(errore->messaggio), this);
        }
        return;
    }
    // The picker reads the opening's size from its slot; the slot gets its
    // old values back when no window is put in.
    const Apertura prima = AperturaStato(st_, n);
    ScriviApertura(st_, n, LeggiApertura(t));
    const bool scelto = finestra_.pickWindow(n);
    if (scelto) {
        if (st_.AzioneApertura == "Nuovo" && st_.NumeroAperture < n)
            st_.ImpostaNumeroAperture(n);
    } else {
        ScriviApertura(st_, n, prima);
    }
    accept();
}

} // namespace pirn::window
