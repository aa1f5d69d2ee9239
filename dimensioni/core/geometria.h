#pragma once
// Plain drawing values shared by the room views and the wall drawing.

namespace dimensioni {

struct Punto {
    double x = 0;
    double y = 0;
    bool operator==(const Punto&) const = default;
};

// A rectangle by two opposite corners, in the order the drawing gives them.
struct Rettangolo {
    Punto a;
    Punto b;
    bool operator==(const Rettangolo&) const = default;
};

// A view's user scale: ScaleWidth and ScaleHeight (negative when y grows upwards).
struct ScalaVista {
    double larghezza = 4500;
    double altezza = -3400;
};

} // namespace dimensioni
