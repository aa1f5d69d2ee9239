// Pirn's 3D picture built offscreen: the default rooms against a stored
// picture, colours at chosen points, and the mouse and keys on the view.
#include "pirn/view3d/picture3d.h"

#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace pirn;

namespace {

QString referencePath() {
    return QDir(QString::fromLocal8Bit(qgetenv("SUITE_SOURCE_DIR")))
        .filePath("tests/pirn_view3d/stanze_predefinite.png");
}

void mouse(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
           Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, at, w.mapToGlobal(at), button, held, mods);
    QApplication::sendEvent(&w, &e);
}

void drag(QWidget& w, QPointF from, QPointF to, Qt::MouseButton button,
          Qt::KeyboardModifiers mods = Qt::NoModifier) {
    mouse(w, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton, mods);
    mouse(w, QEvent::MouseButtonPress, from, button, button, mods);
    mouse(w, QEvent::MouseMove, to, Qt::NoButton, button, mods);
    mouse(w, QEvent::MouseButtonRelease, to, button, Qt::NoButton, mods);
}

// Share of pixels whose channels differ by more than `tol`.
double differing(const QImage& a, const QImage& b, int tol) {
    if (a.size() != b.size())
        return 1;
    long count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tol || std::abs(qGreen(p) - qGreen(q)) > tol ||
                std::abs(qBlue(p) - qBlue(q)) > tol)
                ++count;
        }
    return double(count) / (a.width() * a.height());
}

} // namespace

TEST(Picture3d, DefaultRoomsMatchTheStoredPicture) {
    Picture3d w;
    EXPECT_EQ(w.size(), QSize(436, 226));
    w.CreaScena3dAmbienti(false);
    const QImage got = w.picture().convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("UPDATE_REFERENCE"))
        got.save(referencePath());
    const QImage want = QImage(referencePath()).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(want.isNull()) << referencePath().toStdString();
    EXPECT_LT(differing(got, want, 6), 0.005);
    w.grab().save("picture3d_stanze.png");
}

TEST(Picture3d, SizesThatCannotBeDrawnSaySoAndTheViewGoesOn) {
    Picture3d w;
    w.testoNonDisegnabile = QStringLiteral("La vista 3D non può essere disegnata con queste dimensioni.");
    w.geometria.LunghezzaAmbiente[1] = 1e38;
    EXPECT_NO_THROW(w.CreaScena3dAmbienti(false));
    EXPECT_FALSE(w.disegnabile());
    // The mouse on the blank view draws nothing and ends nothing.
    EXPECT_NO_THROW(drag(w, {100, 100}, {140, 120}, Qt::LeftButton));
    const QImage shown = w.grab().toImage();
    w.grab().save("picture3d_non_disegnabile.png");
    int scuri = 0; // the text, dark on white
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 4; x < shown.width() - 4; ++x)
            scuri += qGray(shown.pixel(x, y)) < 128;
    EXPECT_GT(scuri, 50);
    // Sound sizes draw again.
    w.geometria.LunghezzaAmbiente[1] = 4;
    w.CreaScena3dAmbienti(false);
    EXPECT_TRUE(w.disegnabile());
}

TEST(Picture3d, ColoursAtChosenPoints) {
    // Camera at (0, 0, -200) facing the origin. World (20, 10, -2) lies on the
    // room-2 side wall f1 (x 4..44, z -2..0): screen 218 + 218 x 20 / (t 198) = 256,
    // 113 - 218 x 10 / (t 198) = 94. (-20, 10, -2) lies on room 1's wall F1 at (180, 94).
    Picture3d w;
    w.CreaScena3dAmbienti(false);
    const QImage& img = w.picture();
    EXPECT_EQ(img.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(430, 220), qRgb(255, 255, 255));
    const QRgb f1 = img.pixel(256, 94); // shade of (128, 146, 4)
    EXPECT_NEAR(double(qGreen(f1)) / qRed(f1), 146.0 / 128, 0.03);
    EXPECT_GT(qRed(f1), 100);
    EXPECT_LT(qBlue(f1), 10);
    const QRgb F1 = img.pixel(180, 94); // shade of (146, 3, 4)
    EXPECT_GT(qRed(F1), 100);
    EXPECT_LT(qGreen(F1), 10);
    EXPECT_LT(qBlue(F1), 10);
}

TEST(Picture3d, OrbitDragRedrawsWithoutHoldingTheEventLoop) {
    Picture3d w;
    w.CreaScena3dAmbienti(false);
    const QImage before = w.picture();
    mouse(w, QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::NoButton);
    mouse(w, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(w.vista().PulsantePremuto3d); // the press returned while the button is held
    mouse(w, QEvent::MouseMove, {160, 130}, Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(w.vista().OrbitLongitude, -0.6, 1e-6);
    EXPECT_NEAR(w.vista().OrbitLatitude, 0.3, 1e-6);
    EXPECT_EQ(w.cursor().shape(), Qt::SizeAllCursor);
    EXPECT_NE(w.picture(), before);
    w.grab().save("picture3d_orbita.png");
    mouse(w, QEvent::MouseButtonRelease, {160, 130}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(w.vista().PulsantePremuto3d);
    const auto& pos = w.scene().camera(w.vista().Mycamera).Position;
    EXPECT_NEAR(std::hypot(pos.X, pos.Y, pos.Z), 200, 1e-3);
}

TEST(Picture3d, GapDragRebuildsTheSceneOfTheMode) {
    Picture3d w;
    w.modo = Modo3d::Facciata;
    w.CreaScenaModo();
    const QImage before = w.picture();
    drag(w, {100, 100}, {100, 90}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(w.vista().Distacco3d, 3);
    EXPECT_EQ(w.vista().OrbitLongitude, 0);
    EXPECT_EQ(w.scene().MeshRange().Count, 1);
    EXPECT_EQ(w.scene().mesh(1).VertexCount, 40); // five boxes of the facade room
    EXPECT_NE(w.picture(), before);
    w.grab().save("picture3d_facciata.png");
}

TEST(Picture3d, ShiftHoldsTheCameraUntilReleased) {
    Picture3d w;
    w.CreaScena3dAmbienti(true);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(&w, &down);
    drag(w, {100, 100}, {100, 150}, Qt::RightButton);
    EXPECT_EQ(w.vista().OrbitRadius, 250);
    EXPECT_EQ(w.cursor().shape(), Qt::SizeVerCursor);
    const auto& cam = w.scene().camera(w.vista().Mycamera);
    EXPECT_FLOAT_EQ(cam.Position.Z, -200);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(&w, &up);
    EXPECT_FLOAT_EQ(w.scene().camera(w.vista().Mycamera).Position.Z, -250);
    EXPECT_EQ(w.scene().light(w.vista().Mylight).Position, w.scene().camera(w.vista().Mycamera).Position);
}

TEST(Picture3d, EngineErrorsShowTheirOwnBox) {
    ui::ScopedMsgResponder responder;
    Picture3d w;
    (void)w.scene().camera(42);
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.requests()[0].title, "Error");
    EXPECT_EQ(responder.requests()[0].text, "Index out of range!");
    EXPECT_EQ(responder.requests()[0].icon, ui::MsgIcon::Critical);
}

TEST(Picture3d, InitStartsTheViewAnewButKeepsTheGap) {
    Picture3d w;
    w.CreaScena3dAmbienti(false);
    drag(w, {100, 100}, {100, 80}, Qt::LeftButton, Qt::AltModifier);
    drag(w, {100, 100}, {150, 140}, Qt::LeftButton);
    EXPECT_EQ(w.vista().Distacco3d, 3);
    w.Init3d();
    EXPECT_EQ(w.vista().OrbitRadius, 200);
    EXPECT_EQ(w.vista().OrbitLongitude, 0);
    EXPECT_EQ(w.vista().OrbitLatitude, 0);
    EXPECT_EQ(w.vista().Distacco3d, 3);
    EXPECT_EQ(w.scene().MeshRange().Count, 0);
    EXPECT_EQ(w.scene().CameraRange().Count, 1);
}

// Before its first scene the view paints, and hands out, the white of an empty scene at
// whatever size it has been given; the first scene then replaces it.
TEST(Picture3d, AViewBeforeItsFirstSceneShowsTheWhiteOfAnEmptyOne) {
    Picture3d tardi, subito;
    (void)subito.scene();
    for (const QSize misura : {QSize(300, 200), QSize(320, 180)}) {
        SCOPED_TRACE(misura.width());
        for (Picture3d* w : {&tardi, &subito})
            w->resize(misura); // the resize draws the view again
        QApplication::processEvents();
        EXPECT_EQ(tardi.grab().toImage(), subito.grab().toImage());
        EXPECT_EQ(tardi.picture().size(), misura);
        EXPECT_EQ(tardi.picture(), subito.picture());
    }
    tardi.CreaScena3dAmbienti(false);
    subito.CreaScena3dAmbienti(false);
    EXPECT_EQ(tardi.picture(), subito.picture());
    EXPECT_EQ(tardi.grab().toImage(), subito.grab().toImage());
    QImage bianca(tardi.size(), QImage::Format_RGB32);
    bianca.fill(Qt::white);
    EXPECT_GT(differing(tardi.picture(), bianca, 0), 0.01); // the rooms, not the white
}

TEST(Picture3d, AViewUsedBeforeItsFirstSceneActsAsOneStartedAtOnce) {
    // `tardi` makes its store when first needed; `subito` is made to at once.
    Picture3d tardi, subito;
    (void)subito.scene();
    for (Picture3d* w : {&tardi, &subito})
        w->RenderSceneSub();
    EXPECT_EQ(tardi.picture(), subito.picture());
    EXPECT_EQ(tardi.picture().pixel(200, 100), qRgb(255, 255, 255));
    // A wheel turn and an orbit drag before any scene, then the rooms.
    for (Picture3d* w : {&tardi, &subito}) {
        QWheelEvent rotella({100, 100}, w->mapToGlobal(QPointF(100, 100)), {}, {0, 240}, Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &rotella);
        drag(*w, {100, 100}, {130, 110}, Qt::LeftButton);
        w->CreaScena3dAmbienti(false);
    }
    EXPECT_EQ(tardi.vista().OrbitRadius, subito.vista().OrbitRadius);
    EXPECT_NE(tardi.vista().OrbitRadius, 200); // the wheel was not undone by the late start
    EXPECT_EQ(tardi.vista().OrbitLongitude, subito.vista().OrbitLongitude);
    EXPECT_NE(tardi.vista().OrbitLongitude, 0);
    EXPECT_EQ(tardi.scene().CameraRange().Count, 1);
    EXPECT_EQ(tardi.picture(), subito.picture());
}
