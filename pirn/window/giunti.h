#pragma once
// The junction-type pickers of Pirn: a sheet of 24 pictures between rooms and
// for impact sound (`Giunti`), of 8 for the facade (`Giunti_facciata`). The
// type picked is the picture's position; a click writes it into the working
// table and the junction table, and closes the sheet.

#include "pirn/window/documento_pirn.h"
#include "platform/ui/controlarray.h"

#include <QDialog>

class QLabel;
class QScrollBar;

namespace pirn::window {

class Giunti : public QDialog {
public:
    // `facciata`: the sheet of the facade mode (Giunti_facciata).
    Giunti(DocumentoPirn doc, bool facciata);

    bool facciata() const { return facciata_; }
    QString Tag; // "Giunto f1" .. "Giunto f4"

    void Form_Load();
    void Image1_MouseMove(int indice);
    void Image1_Click(int indice);
    void VScroll1_Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Shows the pictures of a junction key in the sheet.
    friend void PreparaGiunti(Giunti& g, engine::Modo modo, int tipologia, const QString& chiave);
    // Controls, each named on its widget (ui::nomina), as tests find them.
    QWidget* Frame1 = nullptr;
    ui::ControlArray<QLabel> Image1; // 0 .. 23, or 0 .. 7
    QScrollBar* VScroll1 = nullptr;  // the 24-picture sheet only
    void nominaControlli();

    DocumentoPirn w_;
    bool facciata_;
};

// Tags the sheet for junction `chiave` and loads the pictures of the mode and
// arrangement: a missing picture shows "senza_giunti.gif", and when that is
// missing too the position keeps what it shows.
void PreparaGiunti(Giunti& g, engine::Modo modo, int tipologia, const QString& chiave);

// Opens the sheet of the mode for junction `chiave` ("f1" .. "f4") with the
// pictures of the mode and arrangement, modal over the main window.
void ApriGiunti(DocumentoPirn doc, const QString& chiave);

} // namespace pirn::window
