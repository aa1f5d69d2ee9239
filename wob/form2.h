#pragma once
// Graph window: one band spectrum as a table and a chart; in the results view
// also the shifted reference curve and the index with its adaptation terms.

#include "platform/ui/controlarray.h"
#include "platform/ui/controlli.h"
#include "wob/module1.h"

#include <QWidget>

#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace ZumaroCommonModule {
class ExportServices;
}

namespace ui {
class Canvas;
class CanvasPainter;
class ToolbarButtons;
} // namespace ui

namespace wob {

// The value-axis range and labels of the chart, from the values and the view.
struct ScalaGrafico {
    double min = 10;
    double max = 80;
    std::array<double, 8> etichette{};
};
[[nodiscard]] ScalaGrafico CalcolaScala(const std::array<double, kBande>& valori, bool risultati,
                                        const Module1& m, bool autoscale);
// Draws the chart on a canvas scaled x 0..20, y 0..90.
void DisegnaGrafico(ui::CanvasPainter& g, const std::array<double, kBande>& valori, bool risultati,
                    const Module1& m, const ScalaGrafico& scala);

class Form2 : public QWidget {
public:
    // `servizi` (the main window's) saves and shows the Excel export.
    Form2(Module1& stato, ZumaroCommonModule::ExportServices& servizi, QWidget* parent = nullptr);
    ~Form2() override;

    // Fills the table with `valori` for the view in TipoGrafico and shows the window.
    void apriVista(const std::array<double, kBande>& valori);
    void grafico();
    void Toolbar1_ButtonClick(int posizione);
    // The table as tab-separated text, lines ending with LF.
    [[nodiscard]] QString testoAppunti() const;
    // The toolbar's button at `posizione` (1 Excel, 2 copy).
    [[nodiscard]] QAction* pulsante(int posizione) const;

    // A control by its control name ("Text1(3)"), as `kControlliForm2` lists them.
    template <class T> [[nodiscard]] T* controllo(const QString& nome) const {
        return ui::controlloDi<T>(*this, nome);
    }

private:
    std::unique_ptr<ui::ToolbarButtons> Toolbar1;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame5 = nullptr;
    ui::ControlArray<QLabel> Label3, Label16, Label17, Image1;
    ui::ControlArray<QLineEdit> Text1;
    ui::Canvas* Picture1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Label6 = nullptr, *Label7 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label18 = nullptr;

    void ImpostaTesti();
    void posizionaEtichette();
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool risultati() const { return m_.TipoGrafico == QStringLiteral("Risultati"); }

    Module1& m_;
    ZumaroCommonModule::ExportServices& servizi_;
    QWidget* area_ = nullptr;
};

} // namespace wob
