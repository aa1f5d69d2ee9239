#include "qex/window/formcalcolo.h"

#include "platform/runtime/numbers.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

FormCalcolo::FormCalcolo(int tipo, QWidget* parent) : QWidget(parent) {
    setObjectName(NomeFinestra(tipo));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ZUMAROpro - "));
    Tag = QString::number(tipo);
    dati_ = qex::ProgettoVuoto(tipo);
    auto* layout = new QVBoxLayout(this);
    LabelAvviso = new QLabel(QStringLiteral("Finestra di calcolo (%1): campi di input e calcolo non ancora disponibili.")
                                 .arg(objectName()),
                             this);
    LabelAvviso->setWordWrap(true);
    layout->addWidget(LabelAvviso);
    resize(640, 360);
}

QString FormCalcolo::NomeFinestra(int tipo) {
    switch (tipo) {
    case 0: return QStringLiteral("FormCalcoloAmbientiAdiacenti_Unico");
    case 1: return QStringLiteral("FormCalcoloAmbientiAdiacenti");
    case 2: return QStringLiteral("FormCalcoloFacciataIndiceUnico");
    case 3: return QStringLiteral("FormCalcoloFacciataFrequenza");
    case 4: return QStringLiteral("FormCalcoloFacciataFrequenza_Unico");
    default: return {};
    }
}

QString FormCalcolo::Get_InfoProgetto(int index) const {
    if (index < 0 || index > 3) return {};
    return QString::fromStdString(dati_.info[static_cast<std::size_t>(index)]);
}

void FormCalcolo::Set_InfoProgetto(int index, const QString& val) {
    if (index < 0 || index > 3) return;
    dati_.info[static_cast<std::size_t>(index)] = val.toStdString();
    B_AGGIORNATO = false;
}

void FormCalcolo::VisualizzaDatiSorgente(bool potenza) {
    // Source positions are not known yet: -1 marks them missing.
    if (!potenza)
        for (std::size_t i = 3; i <= 7; ++i) dati_.geometria[i] = -1.0f;
}

qex::ProgettoQex FormCalcolo::DatiProgetto() const {
    qex::ProgettoQex p = dati_;
    p.tag = Tag.toInt();
    p.conFondo = true;
    return p;
}

void FormCalcolo::CaricaProgetto(const qex::ProgettoQex& progetto) {
    const auto info = dati_.info;
    const auto vuoto = qex::ProgettoVuoto(progetto.tag);
    dati_ = progetto;
    if (!progetto.conFondo) {
        // Background fields and project texts keep what the window set itself.
        for (const auto& b : vuoto.blocchi)
            if (b.chiave == "RUMOREFONDO") dati_.blocchi.push_back(b);
        dati_.info = info;
    }
    B_AGGIORNATO = false;
    B_CALCOLO_VALIDO = false;
}

void FormCalcolo::CaricaRisultati(const qex::RisultatiCalcolo& r, qex::Consegna::Cosa cosa) {
    using C = qex::Consegna::Cosa;
    const runtime::NumberLocale locale{QLocale().decimalPoint().toStdString(), QLocale().groupSeparator().toStdString()};
    auto blocco = [&](std::string_view chiave) -> std::vector<std::string>* {
        for (auto& b : dati_.blocchi)
            if (b.chiave == chiave) return &b.valori;
        return nullptr;
    };
    auto testo = [&](float v) { return runtime::singleToText(v, locale); };
    if (cosa == C::GeometriaEIndice || cosa == C::GeometriaEBande) {
        auto& g = dati_.geometria;
        g = {r.lunghezze[0], r.larghezze[0], r.altezze[0], r.lunghezze[1], r.larghezze[1], r.altezze[1],
             r.scostamentoPianta, r.scostamentoLaterale, r.areaDivisorio, r.lunghezze[1] * r.larghezze[1] * r.altezze[1]};
        dati_.affiancati = r.disposizione == 0;
    }
    if (cosa == C::GeometriaEIndice)
        if (auto* v = blocco("RW")) (*v)[0] = testo(r.indice);
    if (cosa == C::IndiceConAdattamento) {
        if (auto* v = blocco("D2mntw")) (*v)[0] = testo(r.indice);
        if (auto* v = blocco("C")) (*v)[0] = std::to_string(r.C);
        if (auto* v = blocco("Ctr")) (*v)[0] = std::to_string(r.Ctr);
    }
    if (cosa == C::GeometriaEBande || cosa == C::Bande) {
        if (auto* v = blocco("RI")) {
            const std::size_t primo = 21 - v->size(); // 18 bands start at 100 Hz
            for (std::size_t i = 0; i < v->size(); ++i) (*v)[i] = testo(r.valoriBande[i + primo]);
        }
    }
    dati_.info[0] = r.testi[0];
    dati_.info[2] = r.testi[1];
    dati_.info[3] = r.testi[2];
    B_AGGIORNATO = false;
    B_CALCOLO_VALIDO = false;
}
