#pragma once
// The one list of the pictures the programs load from their program folder:
// the picture generator writes every entry, the tests check every entry.

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace immagini {

enum class Disegno {
    Giunto,         // junction types 1-24 between rooms and for impact
    GiuntoFacciata, // facade junction types 1-8
    FormaFacciata,  // facade shapes in front of the receiving room
    Senza,          // record without picture
    SenzaGiunti,    // junction picture missing
    NonDisponibile, // noise source without picture
    Logo,           // the suite's icon
    FrecciaX,       // arrow heads at the ends of the drawing axes
    FrecciaY,
    Altoparlante,      // airborne sound source
    MacchinaCalpestio, // impact sound source
    Microfono,         // receiver
    Pulsante,          // toolbar button, `nome` says which
    PulsanteWob,       // the index calculator's toolbar button, `nome` says which
    SfondoToolbar,     // pattern of the toolbar background
    SfondoAbout,       // header of the About box
    SfondoLoader,      // background of the start-up window
};

// How a junction is seen: plan of two rooms side by side, section of two
// rooms one above the other (airborne or impact), plan of a facade.
enum class Vista { Affiancati, Sovrapposti, Calpestio, Facciata };

struct Entry {
    QString percorso; // relative to the program folder, "/" separators
    QSize dimensione; // pixels
    Disegno disegno = Disegno::Senza;
    int tipo = 0; // junction type or shape variant, from 1
    Vista vista = Vista::Affiancati;
    bool specchio = false; // "_2" junction pictures: the other end of the element
    QString nome;          // facade shape or toolbar button
};

// Junction pictures fill a picker box of 1545 twips (103 pixels), stretched;
// they are drawn at twice that so that a printed report stays sharp.
inline constexpr int kLatoGiunto = 206;

[[nodiscard]] const std::vector<Entry>& pictureTable();

// Picture folders that ship empty: the programs copy the users' record and
// source pictures into them.
[[nodiscard]] const std::vector<QString>& pictureFolders();

// The picture of one entry, at its size.
[[nodiscard]] QImage drawPicture(const Entry& voce);

// The file's bytes in the format its extension names (jpg, gif, ico, png,
// bmp); empty when the picture cannot be encoded.
[[nodiscard]] QByteArray encodePicture(const QImage& immagine, const QString& percorso);

} // namespace immagini
