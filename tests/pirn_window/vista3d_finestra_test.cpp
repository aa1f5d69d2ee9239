// The 3D view inside Pirn's main window: opened projects between rooms and
// of a facade, the mouse drags on the view, rebuilds after a change of
// geometry, of the selected element and of mode; one screenshot per scene.

#include "pirn/engine/fileprogettopirn.h"
#include "pirn/view3d/picture3d.h"
#include "pirn/window/dimensioni2.h"
#include "pirn/window/dimensioni3.h"
#include "pirn/window/torbin.h"
#include "platform/runtime/text.h"
#include "platform/ui/messagebox.h"
#include "righe/pirn.h"
#include "tests/pirn_engine/fixtures.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/cartelle.h"
#include "tests/pirn_window/pagina_geometria.h"
#include "tests/pirn_window/pagina_torbin.h"
#include "tests/support/fake_torbin_services.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::window;
using pirn::engine::StatoCalcolo;

namespace {

// On the 436 x 226 view, with the camera at (0, 0, -R) facing the origin and a
// field of view of 60 degrees: screen x = 218 + 218 x / (tan 30° z'), y = 113 - 218 y / (tan 30° z'),
// z' the distance in front of the camera.
constexpr double kF = 218 / 0.5773502691896258;

double schermoX(double x, double zCamera) {
    return 218 + kF * x / zCamera;
}
double schermoY(double y, double zCamera) {
    return 113 - kF * y / zCamera;
}

void mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
           Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, mods);
    QApplication::sendEvent(w, &e);
}

void drag(QWidget* w, QPointF from, QPointF to, Qt::MouseButton button,
          Qt::KeyboardModifiers mods = Qt::NoModifier) {
    mouse(w, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton, mods);
    mouse(w, QEvent::MouseButtonPress, from, button, button, mods);
    mouse(w, QEvent::MouseMove, to, Qt::NoButton, button, mods);
    mouse(w, QEvent::MouseButtonRelease, to, button, Qt::NoButton, mods);
}

bool bianco(QRgb p) {
    return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255;
}

// First row from the top whose pixel in column x is not white; -1 if none.
int primaRiga(const QImage& img, int x) {
    for (int y = 0; y < img.height(); ++y)
        if (!bianco(img.pixel(x, y)))
            return y;
    return -1;
}

class Vista3dFinestra : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        w = makeTorbin(fake);
        fake->onProjectFile = [this](bool save) {
            return save ? QDir(cartelle.dati()).filePath(QStringLiteral("progetto.pirn")) : nomeApri;
        };
        fake->onArrangement = [this] { return disposizione; };
        w->Form_Load();
        w->resize(w->sizeHint());
    }
    void TearDown() override {
        w.reset();
        QLocale::setDefault(QLocale::c());
    }
    pirn::Picture3d* vista() const { return w->controllo<::pirn::Picture3d>(QStringLiteral("Picture3d")); }
    const pirn::Vista3d& stato() const { return vista()->vista(); }
    const QImage& immagine() const { return vista()->picture(); }
    const g3d::Mesh3d& scena() const { return vista()->scene().mesh(vista()->scene().MeshRange().First); }
    // The smallest X over the vertices of the scene.
    float minimoX() const { return minimo(&g3d::Vector3::X); }
    float minimoY() const { return minimo(&g3d::Vector3::Y); }
    float minimo(float g3d::Vector3::*asse) const {
        const g3d::Mesh3d& m = scena();
        float x = 1e9f;
        for (int v = m.FirstVertex; v < m.FirstVertex + m.VertexCount; ++v)
            x = std::min(x, vista()->scene().vertex(v).*asse);
        return x;
    }
    void apri(const QString& path) {
        w->documento().st.ProgettoSalvato = true;
        nomeApri = path;
        ui::ScopedMsgResponder r;
        w->Toolbar1_ButtonClick(BtnApri);
        EXPECT_TRUE(r.requests().empty()) << r.requests().front().text.toStdString();
    }
    // A project between rooms side by side: room 1 is 5 x 4 x 2.7 m, room 2
    // 4 x 3.5 x 3 m, room 1 shifted 0.5 m in plan and 0.3 m in height.
    QString progettoAffiancati() {
        StatoCalcolo s = fixtures::dueAmbienti();
        s.ModoCalcolo = Modo::Ambienti;
        s.TipologiaAmbienti = 0;
        s.LunghezzaAmbiente = {0, 5, 4};
        s.LarghezzaAmbiente = {0, 4, 3.5};
        s.AltezzaAmbiente = {0, 2.7, 3};
        s.ScostamentoPianta = 0.5;
        s.ScostamentoLaterale = 0.3;
        const QString path = cartella.filePath(QStringLiteral("affiancati.pirn"));
        EXPECT_TRUE(
            runtime::writeTextLines(path.toStdString(), pirn::engine::ScriviProgettoPirn(s)).has_value());
        return path;
    }
    static QString golden(const char* nome) {
        return QDir(qEnvironmentVariable("SUITE_SOURCE_DIR"))
            .filePath(QStringLiteral("tests/pirn_files/golden/") + QLatin1String(nome));
    }
    void screenshot(const QString& nome) {
        w->show();
        QApplication::processEvents();
        const QString dir = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(w->grab().save(QDir(dir).filePath(nome)));
    }
    template <class D> void dialogo(std::function<void(D&)> azione) {
        bool visto = false;
        fake->onModal = [&](QDialog& d) {
            auto* dd = dynamic_cast<D*>(&d);
            ASSERT_NE(dd, nullptr);
            visto = true;
            azione(*dd);
        };
        w->pulsante(BtnModifica)->trigger();
        EXPECT_TRUE(visto);
    }

    Cartelle cartelle;
    ui::ScopedMsgResponder risposte; // no box may wait for a click
    QTemporaryDir cartella;
    PaginaTorbin pagina() const { return PaginaTorbin(*w); }
    FakeTorbinServices* fake = nullptr;
    std::unique_ptr<TORBIN> w;
    QString nomeApri;
    int disposizione = 0;
};

} // namespace

TEST_F(Vista3dFinestra, TheViewSitsRightOfTheDrawingsWithItsCaption) {
    EXPECT_EQ(vista()->parentWidget(), w->controllo<ui::Canvas>(QStringLiteral("Disegno1"))->parentWidget());
    EXPECT_EQ(vista()->size(), QSize(436, 226));
    EXPECT_EQ(vista()->pos(), QPoint(534, 27));
    EXPECT_GT(vista()->x(), w->controllo<ui::Canvas>(QStringLiteral("Disegno2"))->geometry().right());
    EXPECT_EQ(w->controllo<QLabel>(QStringLiteral("Label6"))->text(),
              w->Messaggi(pirn::riga::kVistaTridimensionale));
    EXPECT_EQ(w->controllo<QLabel>(QStringLiteral("Label6"))->geometry().bottom() + 1, vista()->y());
    EXPECT_FALSE(
        vista()->geometry().intersects(w->controllo<QTableWidget>(QStringLiteral("Grid1"))->geometry()));
    EXPECT_FALSE(vista()->geometry().intersects(w->controllo<QFrame>(QStringLiteral("Frame2"))->geometry()));
    // The start-up built the default rooms: ten boxes in one mesh.
    EXPECT_EQ(vista()->scene().MeshRange().Count, 1);
    EXPECT_EQ(scena().VertexCount, 80);
    EXPECT_FALSE(bianco(immagine().pixel(218 + 30, 100)));
}

TEST_F(Vista3dFinestra, AnOpenedProjectBetweenRoomsIsShownAsItsGeometrySays) {
    apri(progettoAffiancati());
    ASSERT_EQ(w->stato().ModoCalcolo, Modo::Ambienti);
    EXPECT_EQ(vista()->modo, pirn::Modo3d::Ambienti);
    EXPECT_EQ(scena().VertexCount, 80);
    // Room 1 reaches to -(L1 + G) = -(50 + 2).
    EXPECT_FLOAT_EQ(minimoX(), -52);
    const QImage& img = immagine();
    // Room 2's side wall f1: front face at z = -2 (198 from the eye), x 4..44, y 0..30.
    const int fx = int(std::lround((schermoX(4, 198) + schermoX(44, 198)) / 2)); // 264
    const QRgb f1 = img.pixel(fx, int(std::lround(schermoY(15, 198))));
    EXPECT_NEAR(double(qGreen(f1)) / qRed(f1), 146.0 / 128, 0.03); // shade of (128, 146, 4)
    EXPECT_LT(qBlue(f1), 12);
    // Room 1's side wall F1: its corner, and so its front face, at z = -P - G = -7,
    // 193 from the eye; x -52..-2, y -3..24.
    const int Fx = int(std::lround((schermoX(-52, 193) + schermoX(-2, 193)) / 2)); // 165
    const QRgb F1 = img.pixel(Fx, int(std::lround(schermoY(10, 193))));
    EXPECT_GT(qRed(F1), 90);
    EXPECT_LT(qGreen(F1), 12); // shade of (146, 3, 4)
    // The top of each room is its ceiling's front face: room 1's at y = -Q + H1 + G + T = 28
    // (z = -5, 195 from the eye), room 2's at y = H2 + G + T = 34 (z = 0, 200 away).
    EXPECT_NEAR(primaRiga(img, Fx), schermoY(28, 195), 1.5);
    EXPECT_NEAR(primaRiga(img, fx), schermoY(34, 200), 1.5);
    // Far outside the boxes the view is white.
    EXPECT_TRUE(bianco(img.pixel(20, 20)));
    EXPECT_TRUE(bianco(img.pixel(420, 210)));
    screenshot(QStringLiteral("pirn_vista3d_ambienti.png"));
}

TEST_F(Vista3dFinestra, AnOpenedFacadeProjectShowsTheRoomBehindTheFacade) {
    apri(golden("fac.pirn")); // facade 6 x 3 m, room 4.2 m deep, with openings
    ASSERT_EQ(w->stato().ModoCalcolo, Modo::Facciata);
    ASSERT_GT(w->stato().NumeroAperture, 0);
    EXPECT_EQ(vista()->modo, pirn::Modo3d::Facciata);
    EXPECT_EQ(scena().VertexCount, 40); // five boxes, no openings
    EXPECT_FLOAT_EQ(minimoX(), -34);    // -Wf/2 - T - G
    const QImage& img = immagine();
    // The facade wall's inner face: z = 0, x -30..30, y 0..30; between its edges
    // only the wall is seen.
    EXPECT_NEAR(schermoX(-30, 200), 161.4, 0.1);
    const QRgb muro = img.pixel(218, int(std::lround(schermoY(15, 200))));
    EXPECT_NEAR(double(qGreen(muro)) / qRed(muro), 171.0 / 226, 0.03); // shade of (226, 171, 40)
    EXPECT_NEAR(double(qBlue(muro)) / qRed(muro), 40.0 / 226, 0.03);
    // The -X side wall's inner face x = -32, from z = -44 (156 away) to z = -2 (198 away).
    const int lato = int(std::lround((schermoX(-32, 156) + schermoX(-32, 198)) / 2));
    EXPECT_FALSE(bianco(img.pixel(lato, int(std::lround(schermoY(15, 180))))));
    EXPECT_TRUE(bianco(img.pixel(lato - 30, 85)));
    screenshot(QStringLiteral("pirn_vista3d_facciata.png"));

    // The older project between rooms one above the other: the upper room carries F1..F4.
    apri(golden("amb.pirn"));
    EXPECT_EQ(w->stato().TipologiaAmbienti, 1);
    EXPECT_EQ(scena().VertexCount, 80);
    EXPECT_FLOAT_EQ(minimoX(), -5 - 2 - 2); // -P - (T + G) of the lower room's f1 wall
}

TEST_F(Vista3dFinestra, EachModeBuildsItsOwnScene) {
    // The new calculation's sizes; T = G = 2. Side by side: room 1 reaches to
    // -(L1 + G) along X, the floors lie 2G below the base. One above the other
    // (also the impact mode): the lower room's f1 wall at -(T + G), its walls down to
    // -(L1 + G) with L1 the clear height 2.7 m. Facade 4 m wide: -(Wf/2 + T + G),
    // the floor at -(G + T).
    struct Caso {
        int pulsante, disposizione;
        pirn::Modo3d modo;
        int vertici;
        float x, y;
    };
    const Caso casi[] = {
        {BtnAmbienti, 0, pirn::Modo3d::Ambienti, 80, -52, -4},
        {BtnAmbienti, 1, pirn::Modo3d::Ambienti, 80, -4, -29},
        {BtnCalpestio, 0, pirn::Modo3d::Calpestio, 80, -4, -29},
        {BtnFacciata, 0, pirn::Modo3d::Facciata, 40, -24, -4},
    };
    for (const Caso& c : casi) {
        disposizione = c.disposizione;
        w->Toolbar1_ButtonClick(c.pulsante);
        EXPECT_EQ(vista()->modo, c.modo) << c.pulsante;
        EXPECT_EQ(scena().VertexCount, c.vertici) << c.pulsante;
        EXPECT_FLOAT_EQ(minimoX(), c.x) << c.pulsante;
        EXPECT_FLOAT_EQ(minimoY(), c.y) << c.pulsante;
    }
}

TEST_F(Vista3dFinestra, DragsTurnMoveAndSpreadTheViewWithoutHoldingTheWindow) {
    QWidget* p = vista();
    const QImage prima = immagine();
    // Left drag: orbit. The press returns at once though the button is still held.
    mouse(p, QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::NoButton);
    mouse(p, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(stato().PulsantePremuto3d);
    mouse(p, QEvent::MouseMove, {160, 130}, Qt::NoButton, Qt::LeftButton);
    mouse(p, QEvent::MouseButtonRelease, {160, 130}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(stato().PulsantePremuto3d);
    EXPECT_NEAR(stato().OrbitLongitude, -0.6, 1e-6);
    EXPECT_NEAR(stato().OrbitLatitude, 0.3, 1e-6);
    EXPECT_EQ(p->cursor().shape(), Qt::SizeAllCursor);
    const auto& cam = vista()->scene().camera(stato().Mycamera);
    // 200 (cos 0.3 sin -0.6, sin 0.3, -cos 0.3 cos -0.6)
    EXPECT_NEAR(cam.Position.X, -107.883, 1e-2);
    EXPECT_NEAR(cam.Position.Y, 59.104, 1e-2);
    EXPECT_NEAR(cam.Position.Z, -157.693, 1e-2);
    EXPECT_NE(immagine(), prima);

    // Right drag down 50 pixels: the camera moves 50 units away.
    drag(p, {100, 100}, {100, 150}, Qt::RightButton);
    EXPECT_EQ(stato().OrbitRadius, 250);
    EXPECT_EQ(p->cursor().shape(), Qt::SizeVerCursor);
    EXPECT_NEAR(std::hypot(cam.Position.X, cam.Position.Y, cam.Position.Z), 250, 1e-3);

    // Ctrl + left drag up: the gap grows by one, in the calculation state too,
    // and the scene is built again from the window's geometry.
    const QImage turnata = immagine();
    drag(p, {100, 100}, {100, 40}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(stato().Distacco3d, 3);
    EXPECT_EQ(w->stato().Distacco3d, 3);
    EXPECT_FLOAT_EQ(minimoX(), -(50 + 3));
    EXPECT_NEAR(stato().OrbitLongitude, -0.6, 1e-6); // the camera angles stay
    EXPECT_NE(immagine(), turnata);

    // A new calculation keeps the gap and the camera; a change of mode keeps
    // the gap and puts the camera back at its start.
    w->Toolbar1_ButtonClick(BtnNuovo);
    EXPECT_EQ(stato().OrbitRadius, 250);
    EXPECT_FLOAT_EQ(minimoX(), -(50 + 3));
    w->Toolbar1_ButtonClick(BtnFacciata);
    EXPECT_EQ(stato().OrbitRadius, 200);
    EXPECT_EQ(stato().OrbitLongitude, 0);
    EXPECT_EQ(stato().OrbitLatitude, 0);
    EXPECT_EQ(stato().Distacco3d, 3);
    EXPECT_EQ(vista()->modo, pirn::Modo3d::Facciata);
    EXPECT_FLOAT_EQ(minimoX(), -(20 + 2 + 3)); // default facade 4 m wide
    // The gap drag now rebuilds the facade room; down from 3 it is refused,
    // since the gap must stay above the thickness 2.
    drag(p, {100, 100}, {100, 120}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(w->stato().Distacco3d, 3);
    drag(p, {100, 100}, {100, 99}, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(w->stato().Distacco3d, 4);
    EXPECT_FLOAT_EQ(minimoX(), -(20 + 2 + 4));
}

TEST_F(Vista3dFinestra, AChangedGeometryIsDrawnAgain) {
    const QImage prima = immagine();
    dialogo<Dimensioni2>([](Dimensioni2& d) {
        PaginaAmbienti p(d);
        p.scriviLunghezza(1, "6"); // room 1 one metre longer
        p.chiudi();
    });
    EXPECT_DOUBLE_EQ(w->stato().LunghezzaAmbiente[1], 6);
    EXPECT_FLOAT_EQ(minimoX(), -(60 + 2));
    EXPECT_NE(immagine(), prima);

    // In the facade dialog every change rebuilds the view while the dialog is open.
    w->Toolbar1_ButtonClick(BtnFacciata);
    float mentre = 0;
    dialogo<Dimensioni3>([&](Dimensioni3& d) {
        PaginaFacciata p(d);
        p.scriviLarghezza("5");
        mentre = minimoX();
        p.chiudi();
    });
    EXPECT_FLOAT_EQ(mentre, -(25 + 2 + 2));
    EXPECT_FLOAT_EQ(minimoX(), -(25 + 2 + 2));
}

TEST_F(Vista3dFinestra, TheSelectedElementChangesColourInTheView) {
    // Room 1's wall F1 at the default geometry: front face at z = -2, x -52..-2, y 0..27.
    const QPoint F1(int(std::lround(schermoX(-27, 198))), int(std::lround(schermoY(13, 198))));
    const QRgb prima = immagine().pixel(F1);
    EXPECT_LT(qGreen(prima), 12);
    w->controllo<QTableWidget>(QStringLiteral("Grid1"))->setFocus();
    pagina().selezionaCella(1, 1); // base structure of F1
    const QRgb scelto = immagine().pixel(F1);
    EXPECT_GT(qGreen(scelto), 60);
    QFocusEvent via(QEvent::FocusOut);
    QApplication::sendEvent(w->controllo<QTableWidget>(QStringLiteral("Grid1")), &via);
    EXPECT_EQ(immagine().pixel(F1), prima);
}

TEST_F(Vista3dFinestra, ActivatingTheWindowDrawsTheViewAgain) {
    const QImage prima = immagine();
    vista()->vista().OrbitLongitude = 0.5f;
    QEvent attiva(QEvent::WindowActivate);
    QApplication::sendEvent(w.get(), &attiva);
    const auto& cam = vista()->scene().camera(stato().Mycamera);
    EXPECT_NEAR(cam.Position.X, 200 * std::sin(0.5), 1e-3);
    EXPECT_NE(immagine(), prima);
}

TEST_F(Vista3dFinestra, ACameraAmongTheBoxesDrawsOnlyWhatLiesInFrontOfIt) {
    QWidget* p = vista();
    // Up 150 pixels: radius 50, the eye at z = -50 inside room 1's extent;
    // up again past the centre: radius 0, the eye on a corner of the wall.
    for (float atteso : {50.0f, 0.0f}) {
        drag(p, {100, 200}, {100, 50}, Qt::RightButton);
        EXPECT_EQ(stato().OrbitRadius, atteso);
        const g3d::Scene3d& s = vista()->scene();
        int elencate = 0;
        for (int16_t f : s.FaceOrder()) {
            if (f == 0)
                break;
            ++elencate;
            const g3d::Face3d& faccia = s.face(f);
            for (int16_t v : {faccia.A, faccia.B, faccia.C})
                EXPECT_GT(s.cameraVertex(v).Z, 0) << "face " << f;
        }
        EXPECT_GT(elencate, 0);
        EXPECT_LT(elencate, 120);
    }
    EXPECT_TRUE(risposte.requests().empty());
    screenshot(QStringLiteral("pirn_vista3d_vicino.png"));
}
