#include "qex/vista3d/disegno3d.h"

#include <exception>

namespace qex::v3d {

namespace {

constexpr float T = kSpessoreParete3d;
constexpr float G = kDistanzaAmbienti3d;

// A box of the given size moved to `at`, coloured; its index (0 when the
// store was full, which the renderer has already reported).
int16_t scatola(Renderer3d& r, g3d::Vector3 size, g3d::Vector3 at, int32_t colore, float alpha) {
    const int16_t m = r.AddMeshBox3d(size);
    if (m == 0)
        return 0;
    float r1[4], r2[4], r3[4], r4[4];
    MatrixTranslateRows(at, r1, r2, r3, r4);
    r.TransformMesh3d(m, r1, r2, r3, r4);
    r.SetMeshColor3d(m, colore, alpha);
    return m;
}

// Joins a new piece to the scene's one merged mesh.
void unisci(Renderer3d& r, int16_t& accumulato, int16_t pezzo) {
    if (pezzo == 0)
        return;
    accumulato = accumulato == 0 ? pezzo : r.AttachMeshes(pezzo, accumulato);
}

void svuota(Renderer3d& r) {
    r.ResetScene(0, r.Mycamera, r.Mylight);
}

} // namespace

// Sizes beyond what the arithmetic holds leave an empty scene, never half of
// one, and an exception never leaves the 3D layer.
bool DisegnaAmbientiAdiacenti(Renderer3d& r, bool verticale, float scostamentoPianta,
                              float scostamentoLaterale, const Stanza3d& stanza1, const Stanza3d& stanza2,
                              const ColoriPareti& colori) try {
    svuota(r);
    const float L1 = stanza1.lunghezza * 10, W1 = stanza1.larghezza * 10, H1 = stanza1.altezza * 10;
    const float L2 = stanza2.lunghezza * 10, W2 = stanza2.larghezza * 10, H2 = stanza2.altezza * 10;
    const float P = scostamentoPianta * 10, S = scostamentoLaterale * 10;
    struct Pezzo {
        g3d::Vector3 size, at;
        int colore; // 1..10
    };
    const std::array<Pezzo, 10> pezzi = verticale ? std::array<Pezzo, 10>{{
                                                        {{W1, T, H1}, {-P, 0, -S}, 2},
                                                        {{T, L1, H1}, {-P - (G + T), -L1 - G, -S}, 7},
                                                        {{T, L1, H1}, {-P + W1 + G, -L1 - G, -S}, 8},
                                                        {{W1, L1, T}, {-P, -L1 - G, -S - (G + T)}, 9},
                                                        {{W1, L1, T}, {-P, -L1 - G, -S + H1 + G}, 10},
                                                        {{W2, T, H2}, {0, 0, 0}, 1},
                                                        {{T, L2, H2}, {-(G + T), G + T, 0}, 3},
                                                        {{T, L2, H2}, {G + W2, G + T, 0}, 4},
                                                        {{W2, L2, T}, {0, G + T, -(G + T)}, 5},
                                                        {{W2, L2, T}, {0, G + T, H2 + G}, 6},
                                                    }}
                                                  : std::array<Pezzo, 10>{{
                                                        {{T, H1, W1}, {0, -S, -P}, 1},
                                                        {{L1, H1, T}, {-(L1 + G), -S, -P - G}, 3},
                                                        {{L1, H1, T}, {-(L1 + G), -S, -P + W1 + G}, 4},
                                                        {{L1, T, W1}, {-(L1 + G), -S - 2 * G, -P}, 5},
                                                        {{L1, T, W1}, {-(L1 + G), -S + H1 + G, -P}, 6},
                                                        {{T, H2, W2}, {0, 0, 0}, 2},
                                                        {{L2, H2, T}, {G + T, 0, -G}, 7},
                                                        {{L2, H2, T}, {G + T, 0, W2 + G}, 8},
                                                        {{L2, T, W2}, {G + T, -2 * G, 0}, 9},
                                                        {{L2, T, W2}, {G + T, H2 + G, 0}, 10},
                                                    }};
    int16_t accumulato = 0;
    for (const Pezzo& p : pezzi)
        unisci(r, accumulato,
               scatola(r, p.size, p.at, colori.colore[size_t(p.colore - 1)],
                       colori.alpha[size_t(p.colore - 1)]));
    r.RefreshScene = g3d::kTrue;
    return true;
} catch (const std::exception&) {
    svuota(r);
    r.RefreshScene = g3d::kTrue;
    return false;
}

bool DisegnaFacciata(Renderer3d& r, const Facciata3d& f, const Etichette3d& etichette, float h0) try {
    constexpr int32_t kEdificio = 15790320, kQuote = 9474192, kPannello = 2665442, kSorgente = 2442203,
                      kPunto = 521173;
    constexpr float kAlpha = 0.1f;
    svuota(r);
    const float H = f.altezzaEdificio * 10, W = f.larghezzaEdificio * 10, D = f.profonditaEdificio * 10;
    auto colora = [&](int16_t m, int32_t colore) {
        if (m != 0)
            r.SetMeshColor3d(m, colore, kAlpha);
        return m;
    };
    auto testo = [&](float metri) { return etichette.numero(metri) + " m"; };
    int16_t accumulato = 0;

    unisci(r, accumulato, scatola(r, {W, H, D}, {-W / 2, h0, 0}, kEdificio, kAlpha));
    colora(r.AddMeshLine3d(-W / 2 - 10, h0, -12, -W / 2 - 10, h0 + H, -12), kQuote);
    const std::string altezza = testo(f.altezzaEdificio);
    colora(r.AddMeshText3d(altezza, -W / 2 - 10 - 2 * etichette.larghezza(altezza), h0 + H / 2, -12), kQuote);
    colora(r.AddMeshLine3d(-W / 2, h0 + H + 10, -12, W / 2, h0 + H + 10, -12), kQuote);
    // Centred by its own width; raised by the width of the building's size in
    // scene units, as the view has always placed it.
    const std::string larghezza = testo(f.larghezzaEdificio);
    const float w1 = etichette.larghezza(larghezza), w2 = etichette.larghezza(testo(W));
    colora(r.AddMeshText3d(larghezza, -w1 / 2, h0 + H + 1.2f * w2, -12), kQuote);
    unisci(r, accumulato, scatola(r, {W, H, 5}, {-W / 2, h0, -12}, kPannello, kAlpha));

    if (f.altezzaSorgente != -1) {
        const float sx = -W / 2 + f.scostamentoSorgente * 10, sy = h0 + f.altezzaSorgente * 10,
                    sz = -12 - f.distanzaSorgente * 10;
        const float px = -W / 2 + f.scostamentoPunto * 10, py = h0 + f.altezzaPunto * 10;
        int16_t sfera = r.AddMeshGeoSphere(3, 1);
        if (sfera != 0) {
            float r1[4], r2[4], r3[4], r4[4];
            MatrixTranslateRows({sx, sy, sz}, r1, r2, r3, r4);
            r.TransformMesh3d(sfera, r1, r2, r3, r4);
            colora(sfera, kSorgente);
        }
        unisci(r, accumulato, sfera);
        const std::string& sorgente = etichette.sorgente;
        colora(r.AddMeshText3d(sorgente, sx - etichette.larghezza(sorgente) / 2,
                               sy + 10 + etichette.altezza(sorgente), sz),
               kSorgente);
        colora(r.AddMeshLine3d(px, h0, -12, px, h0 + H, -12), kPunto);
        colora(r.AddMeshLine3d(-W / 2, py, -12, W / 2, py, -12), kPunto);
        const std::string& punto = etichette.punto;
        colora(r.AddMeshText3d(punto, px, py + etichette.altezza(punto), -14), kPunto);
        colora(r.AddMeshLine3d(sx, sy, sz, px, py, -12), kSorgente);
    }
    return true;
} catch (const std::exception&) {
    svuota(r);
    return false;
}

void Init3d(Renderer3d& r, TipoVista3d tipo, bool scatolaProvvisoria) {
    r.ResetScene(0, 0, 0);
    r.InitializeScene();
    r.Mycamera = r.AddCamera();
    r.SetVCameraZoom(r.Mycamera, 1);
    r.SetVCameraDrawStile(r.Mycamera, 5);
    r.SetVCameraColorCorrect(r.Mycamera, true);
    r.Mylight = r.AddLight();
    r.ResetScene(0, r.Mycamera, r.Mylight);
    r.OrbitRadius = tipo == TipoVista3d::AmbientiAdiacenti ? 150 : 367;
    r.OrbitSpeed = 0.01f;
    r.DollySpeed = 1;
    r.OrbitLongitude = 0.46f;
    r.OrbitLatitude = 0.37f;
    r.BeginRenderLoop = g3d::kTrue;
    r.RefreshScene = g3d::kTrue;
    if (scatolaProvvisoria)
        r.AddMeshBox3d(30, 30, 30);
}

bool Ridisegna3d(Renderer3d& r, g3d::RasterImage& picture, uint32_t sfondo) {
    picture.clear(sfondo);
    try {
        r.OrbitCamera3d(r.Mycamera, {0, 0, 0}, r.OrbitRadius, r.OrbitLongitude, r.OrbitLatitude);
        r.SetVLightOrigin(r.Mylight, r.GetVCameraOriginx(r.Mycamera), r.GetVCameraOriginy(r.Mycamera),
                          r.GetVCameraOriginz(r.Mycamera));
        r.RenderImage(picture, r.Mycamera);
    } catch (const std::exception&) {
        // The frame keeps what was drawn of it.
        picture.foreColor = 0xFFFFFFFF;
        return false;
    }
    picture.foreColor = 0xFFFFFFFF;
    return true;
}

} // namespace qex::v3d
