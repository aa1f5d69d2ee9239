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
    // Cavity and SEA
    {"Label25", 0, "Form1"},
    {"Text9", 0, "Form1"},
    {"Label21", 0, "Form1"},
    {"Option2", 3, "Form1"},
    {"LabelItercapedine", 3, "Form1"},
    {"Text31", 0, "Form1"},
    {"Label45", 0, "Form1"},
    {"Combo18", 0, "Form1"},
    {"Label46", 0, "Form1"},
    {"Combo19", 0, "Form1"},
    {"Label35", 0, "Form1"},
    {"Label37", 0, "Form1"},
    {"Combo9", 7, "Form1"},
    {"Command13", 7, "Form1"},
    {"Text26", 7, "Form1"},
    {"Combo17", 7, "Form1"},
    // (3) heads the material column of "Intercapedine"
    {"LabelMatNormaleSEA1", 4, "Form1"},
    {"LabelMaterialiSEA", 2, "Form1"},
    {"LabelSpessoreMatSEA1", 3, "Form1"},
    {"ComboMatSEA1", 0, "Form1"},
    {"ComboMatNormaleSEA1", 3, "Form1"},
    {"CommandMatSEA1", 3, "Form1"},
    {"TextSpessoreMatSEA1", 3, "Form1"},
    {"ChecklMatSmorzanteSEA1", 6, "Form1"},
    {"ComboMatSmorzanteSEA1", 6, "Form1"},
    {"CommandMatSmorzanteSEA1", 6, "Form1"},
    {"TextSpessoreMatSmorzanteSEA1", 6, "Form1"},
    {"ComboMatSEA2", 0, "Form1"},
    {"LabelMatNormaleSEA2", 3, "Form1"},
    {"ComboMatNormaleSEA2", 3, "Form1"},
    {"CommandMatSEA2", 3, "Form1"},
    {"TextSpessoreMatSEA2", 3, "Form1"},
    {"ChecklMatSmorzanteSEA2", 6, "Form1"},
    {"ComboMatSmorzanteSEA2", 6, "Form1"},
    {"CommandMatSmorzanteSEA2", 6, "Form1"},
    {"TextSpessoreMatSmorzanteSEA2", 6, "Form1"},
    {"LabelTipoIntSEA", 2, "Form1"},
    {"ComboTipoIntercSEA", 0, "Form1"},
    {"TextSpessoreIntercSEA", 0, "Form1"},
    {"LabelMatMassaIntercSEA", 2, "Form1"},
    {"ComboMatMassaIntercSEA", 2, "Form1"},
    {"CommandMatMassaIntercSEA", 2, "Form1"},
    {"TextSpessoreMatMassaIntercSEA", 2, "Form1"},
    {"ChecklMatSmorzanteIntercSEA", 2, "Form1"},
    {"ComboMatSmorzIntercSEA", 2, "Form1"},
    {"CommandMatSmorzIntercSEA", 2, "Form1"},
    {"TextSpessoreMatSmorzIntercSEA", 2, "Form1"},
    {"LabelMatFibraIntercSEA", 3, "Form1"},
    {"ComboMatFibraIntercSEA", 3, "Form1"},
    {"CommandMatFibraIntercSEA", 3, "Form1"},
    {"TextSpessoreMatFibraIntercSEA", 3, "Form1"},
    {"LineMassaIntercSea", 6, "Form1"},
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
