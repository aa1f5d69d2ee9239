#pragma once
// Page set-up, the preview window Form4 and the drawing of a report on the
// printer or into the preview box.

#include "pirn/print/relazioni.h"
#include "platform/ui/pageview.h"

#include <QImage>
#include <QSizeF>
#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;
class QPrinter;
class QScrollBar;

namespace pirn::print {

// The zoom that fits a page of `pagina` inches into a box of `box` inches:
// the smaller of the two ratios.
[[nodiscard]] double ImpostaPaginaStampa(const QSizeF& box, const QSizeF& pagina);
// The printer's sheet in inches (its physical size).
[[nodiscard]] QSizeF PaginaStampante(const QPrinter& stampante);

// Every page of the report of the mode on the printer, with page breaks. A
// failure aborts the job and says why. A PDF file is written through the
// suite's save routine: a failed print leaves the file that was there.
[[nodiscard]] EsitoStampa StampaSuStampante(QPrinter& stampante, engine::Modo modo, const DatiRelazione& d);

// The preview box: a picture that keeps its drawing until the next set-up. The
// page is laid out for the design's box and drawn finer than the screen, so that
// it can be shown at any zoom.
class AreaAnteprima : public ui::PageView {
public:
    explicit AreaAnteprima(QWidget* parent = nullptr);
    // Cls: an empty page of the box's size.
    void cls();
    [[nodiscard]] QImage& immagine() { return page(); }
    // Size of the box in inches (the design's, whatever the window's size).
    [[nodiscard]] QSizeF pollici() const;
    // Pixels per inch of the page image.
    [[nodiscard]] static double dpi();
};

// The page `d.paginaAnteprima` of the report drawn into the box at `zoom`.
[[nodiscard]] EsitoStampa DisegnaAnteprima(AreaAnteprima& box, double zoom, engine::Modo modo,
                                           const DatiRelazione& d);

class Form4;

// What the preview asks of the main window.
class AnteprimaHost {
public:
    AnteprimaHost() = default;
    AnteprimaHost(const AnteprimaHost&) = delete;
    AnteprimaHost& operator=(const AnteprimaHost&) = delete;
    virtual ~AnteprimaHost() = default;

    // The page the scroller shows, drawn again into the box.
    virtual void ridisegnaPagina(Form4& anteprima) = 0;
    // Form_Unload: the focus goes back to the main window.
    virtual void anteprimaChiusa() = 0;
};

// The print-preview window: the page number, the page scroller and the box.
class Form4 : public QWidget {
public:
    // `host` outlives the window.
    Form4(QWidget* principale, AnteprimaHost& host);

    // What the main window asks of the preview: the page the scroller shows, the last page,
    // the box the page is drawn into, the caption beside the page number.
    [[nodiscard]] int paginaMostrata() const;
    void impostaUltimaPagina(int pagina);
    [[nodiscard]] AreaAnteprima& area() const { return *Picture1; }
    void impostaDidascaliaPagina(const QString& testo);

    // The caption and the scroller's range.
    void Form_Load(const QString& messaggio7);
    void HScroll1_Change();
    // Redraws the page the scroller shows.
    void ridisegna() { host_.ridisegnaPagina(*this); }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc closes the preview, as it does a dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Controls, each named on its widget (ui::nomina), as tests find them.
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    AreaAnteprima* Picture1 = nullptr;

    AnteprimaHost& host_;
};

} // namespace pirn::print
