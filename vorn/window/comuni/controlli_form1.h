#pragma once
// Form1's controls by the names the design gives them. A panel owns its
// widgets privately and names each one here and on the widget itself
// (`nomina`), so a behaviour traces back to its control and a test finds a
// control without a public member.

#include <QString>
#include <QWidget>

#include <string_view>

namespace vorn::window {

struct VoceControllo {
    std::string_view nome;     // "Text5"; an indexed control is "Text5(3)" on the widget
    int indici = 0;            // how many indexed controls share the name; 0 for a single one
    std::string_view pannello; // the panel class that owns it
};

// Every named control of Form1, panel by panel.
inline constexpr VoceControllo kControlliForm1[] = {
    // Frame
    {"SSTab1", 0, "Form1"},
    {"prnFrame1", 0, "Form1"},
    // Outside the tabs: totals, sides, theory, connection; the cross-section
    {"LabelIntestazioneCaratParete", 2, "PannelloGeometria"},
    {"Text3", 0, "PannelloGeometria"},
    {"Text4", 0, "PannelloGeometria"},
    {"Text1", 0, "PannelloGeometria"},
    {"Text2", 0, "PannelloGeometria"},
    {"LabelTeoriaApplicata", 2, "PannelloGeometria"},
    {"Frame3", 0, "PannelloGeometria"},
    {"LabelTipoCollegamento", 2, "PannelloGeometria"},
    {"Text8", 0, "PannelloGeometria"},
    {"ComboTipoAppendino", 0, "PannelloGeometria"},
    {"CheckDesolidarizza", 0, "PannelloGeometria"},
    {"Label10", 2, "PannelloDisegno"},
    {"Disegno", 0, "PannelloDisegno"},
    // Layers
    {"Combo1", 0, "PannelloStrati"},
    {"Combo5", 0, "PannelloStrati"},
    {"Combo12", 0, "PannelloStrati"},
    {"Combo3", 10, "PannelloStrati"},
    {"Combo4", 10, "PannelloStrati"},
    {"Combo11", 10, "PannelloStrati"},
    {"Command1", 10, "PannelloStrati"},
    {"Command7", 10, "PannelloStrati"},
    {"Command9", 10, "PannelloStrati"},
    {"Text5", 10, "PannelloStrati"},
    {"Text6", 10, "PannelloStrati"},
    {"Text10", 10, "PannelloStrati"},
    {"Combo2", 10, "PannelloStrati"},
    {"Combo6", 10, "PannelloStrati"},
    {"Combo13", 10, "PannelloStrati"},
    {"Combo7", 2, "PannelloStrati"},
    {"Combo8", 0, "PannelloStrati"},
    {"Label2", 3, "PannelloStrati"},
    {"Label22", 3, "PannelloStrati"},
    {"Label3", 2, "PannelloStrati"},
    {"Label7", 0, "PannelloStrati"},
    {"Label1", 0, "PannelloStrati"},
    {"Label15", 0, "PannelloStrati"},
    {"Label9", 0, "PannelloStrati"},
    {"Label28", 0, "PannelloStrati"},
    {"Label29", 0, "PannelloStrati"},
    {"Label27", 0, "PannelloStrati"},
    // Cavity
    {"Label25", 0, "PannelloIntercapedine"},
    {"Text9", 0, "PannelloIntercapedine"},
    {"Label21", 0, "PannelloIntercapedine"},
    {"Option2", 3, "PannelloIntercapedine"},
    {"LabelItercapedine", 3, "PannelloIntercapedine"},
    {"Text31", 0, "PannelloIntercapedine"},
    {"Label45", 0, "PannelloIntercapedine"},
    {"Combo18", 0, "PannelloIntercapedine"},
    {"Label46", 0, "PannelloIntercapedine"},
    {"Combo19", 0, "PannelloIntercapedine"},
    {"Label35", 0, "PannelloIntercapedine"},
    {"Label37", 0, "PannelloIntercapedine"},
    {"Combo9", 7, "PannelloIntercapedine"},
    {"Command13", 7, "PannelloIntercapedine"},
    {"Text26", 7, "PannelloIntercapedine"},
    {"Combo17", 7, "PannelloIntercapedine"},
    // SEA
    // (3) heads the material column of "Intercapedine"
    {"LabelMatNormaleSEA1", 4, "PannelloSEA"},
    {"LabelMaterialiSEA", 2, "PannelloSEA"},
    // (2) heads the thickness column of "Intercapedine SEA"
    {"LabelSpessoreMatSEA1", 3, "PannelloSEA"},
    {"ComboMatSEA1", 0, "PannelloSEA"},
    {"ComboMatNormaleSEA1", 3, "PannelloSEA"},
    {"CommandMatSEA1", 3, "PannelloSEA"},
    {"TextSpessoreMatSEA1", 3, "PannelloSEA"},
    {"ChecklMatSmorzanteSEA1", 6, "PannelloSEA"},
    {"ComboMatSmorzanteSEA1", 6, "PannelloSEA"},
    {"CommandMatSmorzanteSEA1", 6, "PannelloSEA"},
    {"TextSpessoreMatSmorzanteSEA1", 6, "PannelloSEA"},
    {"ComboMatSEA2", 0, "PannelloSEA"},
    {"LabelMatNormaleSEA2", 3, "PannelloSEA"},
    {"ComboMatNormaleSEA2", 3, "PannelloSEA"},
    {"CommandMatSEA2", 3, "PannelloSEA"},
    {"TextSpessoreMatSEA2", 3, "PannelloSEA"},
    {"ChecklMatSmorzanteSEA2", 6, "PannelloSEA"},
    {"ComboMatSmorzanteSEA2", 6, "PannelloSEA"},
    {"CommandMatSmorzanteSEA2", 6, "PannelloSEA"},
    {"TextSpessoreMatSmorzanteSEA2", 6, "PannelloSEA"},
    {"LabelTipoIntSEA", 2, "PannelloIntercapedineSEA"},
    {"ComboTipoIntercSEA", 0, "PannelloIntercapedineSEA"},
    {"TextSpessoreIntercSEA", 0, "PannelloIntercapedineSEA"},
    {"LabelMatMassaIntercSEA", 2, "PannelloIntercapedineSEA"},
    {"ComboMatMassaIntercSEA", 2, "PannelloIntercapedineSEA"},
    {"CommandMatMassaIntercSEA", 2, "PannelloIntercapedineSEA"},
    {"TextSpessoreMatMassaIntercSEA", 2, "PannelloIntercapedineSEA"},
    {"ChecklMatSmorzanteIntercSEA", 2, "PannelloIntercapedineSEA"},
    {"ComboMatSmorzIntercSEA", 2, "PannelloIntercapedineSEA"},
    {"CommandMatSmorzIntercSEA", 2, "PannelloIntercapedineSEA"},
    {"TextSpessoreMatSmorzIntercSEA", 2, "PannelloIntercapedineSEA"},
    {"LabelMatFibraIntercSEA", 3, "PannelloIntercapedineSEA"},
    {"ComboMatFibraIntercSEA", 3, "PannelloIntercapedineSEA"},
    {"CommandMatFibraIntercSEA", 3, "PannelloIntercapedineSEA"},
    {"TextSpessoreMatFibraIntercSEA", 3, "PannelloIntercapedineSEA"},
    {"LineMassaIntercSea", 6, "PannelloIntercapedineSEA"},
    // Geometry, type, components and results
    {"Check2", 0, "PannelloComponenti"},
    {"LabelComponenti", 3, "PannelloComponenti"},
    {"Label67", 0, "PannelloComponenti"},
    {"Combo14", 0, "PannelloComponenti"},
    {"Command3", 0, "PannelloComponenti"},
    {"Command12", 10, "PannelloComponenti"},
    {"Label12", 0, "PannelloComponenti"},
    {"Text11", 0, "PannelloComponenti"},
    {"Label40", 0, "PannelloComponenti"},
    {"Text25", 0, "PannelloComponenti"},
    {"Label38", 10, "PannelloComponenti"},
    {"Text7", 0, "PannelloComponenti"},
    {"Label32", 30, "PannelloComponenti"},
    {"Label33", 30, "PannelloComponenti"},
    {"Frame4", 0, "PannelloComponenti"},
    {"Frame10", 0, "PannelloComponenti"},
    {"Text13", 21, "PannelloComponenti"},
    {"Text27", 0, "PannelloComponenti"},
    {"Text28", 0, "PannelloComponenti"},
    {"Combo15", 0, "PannelloComponenti"},
    {"Check1", 0, "PannelloComponenti"},
    {"SSTab2", 0, "PannelloComponenti"},
    {"Combo16", 9, "PannelloComponenti"},
    {"Command10", 9, "PannelloComponenti"},
    {"Text22", 9, "PannelloComponenti"},
    {"Label39", 9, "PannelloComponenti"},
    {"Text24", 9, "PannelloComponenti"},
    {"Text23", 9, "PannelloComponenti"},
    {"Picture9", 9, "PannelloComponenti"},
    {"LabelComponentiCorrezione", 9, "PannelloComponenti"},
    {"ComboTenutaAria", 9, "PannelloComponenti"},
    {"Frame5", 9, "PannelloComponenti"},
    {"Frame11", 9, "PannelloComponenti"},
    {"Text29", 9, "PannelloComponenti"},
    {"Text30", 9, "PannelloComponenti"},
    {"Text12", 21, "PannelloComponenti"},
    {"Text14", 21, "PannelloComponenti"},
    {"Text15", 21, "PannelloComponenti"},
    {"Text16", 21, "PannelloComponenti"},
    {"Text17", 21, "PannelloComponenti"},
    {"Text18", 21, "PannelloComponenti"},
    {"Text19", 21, "PannelloComponenti"},
    {"Text20", 21, "PannelloComponenti"},
    {"Text21", 21, "PannelloComponenti"},
    // Results
    {"Label4", 0, "PannelloRisultati"},
    {"Label48", 2, "PannelloRisultati"},
    {"PictureGraficoSfondo", 0, "PannelloRisultati"},
    {"Picture1", 0, "PannelloRisultati"},
    {"Label16", 8, "PannelloRisultati"},
    {"Label18", 0, "PannelloRisultati"},
    {"LabelTestoCurva", 5, "PannelloRisultati"},
    {"Check3", 0, "PannelloRisultati"},
    {"Label19", 0, "PannelloRisultati"},
    {"LabelRw", 0, "PannelloRisultati"},
    {"FrameDrw", 0, "PannelloRisultati"},
    {"LabelDrw", 2, "PannelloRisultati"},
    {"Frame6", 0, "PannelloRisultati"},
    {"LabelDlw", 0, "PannelloRisultati"},
    {"Label20", 0, "PannelloRisultati"},
    {"PictureLegenda", 5, "PannelloRisultati"},
};

// The name a widget carries: "Text5" or, for index i of an indexed control, "Text5(i)".
[[nodiscard]] inline QString nomeControllo(std::string_view nome, int indice = -1) {
    const auto base = QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size()));
    return indice < 0 ? base : QStringLiteral("%1(%2)").arg(base).arg(indice);
}

// Gives `w` its control name and returns it, for use where the widget is made.
template <class W> W* nomina(W* w, std::string_view nome, int indice = -1) {
    w->setObjectName(nomeControllo(nome, indice));
    return w;
}

} // namespace vorn::window
