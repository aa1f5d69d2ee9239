#include "common/stile_avvio.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>

namespace ZumaroCommonModule {

namespace {

// A picture read in the format given, with no probe of the image plugins.
QPixmap leggiPng(const QString& percorso) {
    QImageReader lettore(percorso, "png");
    lettore.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(lettore.read());
}

// The base style's own pictures of an icon: the files' stem and sizes, and the
// name the desktop's icon theme gives it (the base style takes the theme's when
// it has one).
struct Immagini {
    QStyle::StandardPixmap sp;
    const char* tema;
    const char* radice;
    std::array<int, 3> lati; // 0: no more
};

// The icons the programs' toolbars show.
constexpr std::array<int, 3> kTreLati{16, 32, 128};
constexpr std::array<Immagini, 9> kImmagini{{
    {QStyle::SP_FileIcon, "text-x-generic", "file", kTreLati},
    {QStyle::SP_TrashIcon, "user-trash", "trash", kTreLati},
    {QStyle::SP_FileDialogDetailedView, "view-list-details", "viewdetailed", kTreLati},
    {QStyle::SP_FileDialogInfoView, "dialog-information", "fileinfo", kTreLati},
    {QStyle::SP_DialogOpenButton, "document-open", "standardbutton-open", kTreLati},
    {QStyle::SP_DialogSaveButton, "document-save", "standardbutton-save", kTreLati},
    {QStyle::SP_DriveHDIcon, "drive-harddisk", "harddrive", {16, 0, 0}},
    {QStyle::SP_MediaVolume, "audio-volume-medium", "media-volume", {16, 0, 0}},
    {QStyle::SP_MediaPlay, "media-playback-start", "media-play", {16, 32, 0}},
}};

const Immagini* immaginiDi(QStyle::StandardPixmap sp) {
    for (const Immagini& i : kImmagini)
        if (i.sp == sp)
            return &i;
    return nullptr;
}

// Whether the middle of a nine-piece picture (corners `m` wide) is one colour throughout.
bool mezzoUniforme(const QImage& immagine, int m) {
    const QImage im = immagine.convertToFormat(QImage::Format_ARGB32);
    if (im.width() <= 2 * m || im.height() <= 2 * m)
        return false;
    const QRgb primo = im.pixel(m, m);
    for (int y = m; y < im.height() - m; ++y)
        for (int x = m; x < im.width() - m; ++x)
            if (im.pixel(x, y) != primo)
                return false;
    return true;
}

bool estensione(QStyle::StandardPixmap sp) {
    return sp == QStyle::SP_ToolBarHorizontalExtensionButton ||
           sp == QStyle::SP_ToolBarVerticalExtensionButton;
}

// The icon of the base style, asked for when first drawn or measured.
class IconaDifferita : public QIconEngine {
public:
    IconaDifferita(QStyle* base, QStyle::StandardPixmap sp, const QStyleOption* opt)
        : base_(base), sp_(sp), opt_(opt ? std::optional<QStyleOption>(*opt) : std::nullopt) {}
    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
        icona().paint(p, r, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icona().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icona().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        const QIcon& i = icona();
        return lati_.isEmpty() ? i.availableSizes(mode, state) : lati_;
    }
    // Asked by every tool button's paint, shown or not: a style's standard icon is never null.
    bool isNull() override { return icona_ ? icona_->isNull() : false; }
    QString key() const override { return QStringLiteral("IconaDifferita"); }
    QIconEngine* clone() const override { return new IconaDifferita(*this); }

private:
    QIcon& icona() {
        if (!icona_)
            icona_ = iconaDaRisorse();
        if (icona_->isNull())
            icona_ = base_ ? base_->standardIcon(sp_, opt_ ? &*opt_ : nullptr) : QIcon();
        return *icona_;
    }
    // The base style's own pictures of these icons, read as the PNGs they are:
    // asked by file name, Qt would probe every image plugin to learn that.
    QIcon iconaDaRisorse() {
        QString radice = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
        QList<int> lati;
        if (estensione(sp_)) {
            const bool rtl = opt_ ? opt_->direction == Qt::RightToLeft
                                  : QGuiApplication::layoutDirection() == Qt::RightToLeft;
            radice += QStringLiteral("toolbar-ext-");
            lati = {8, 16, 32};
            if (sp_ == QStyle::SP_ToolBarVerticalExtensionButton) {
                radice += u'v';
                lati = {5, 10, 20};
            } else {
                radice += rtl ? QStringLiteral("h-rtl") : QStringLiteral("h");
            }
        } else if (const Immagini* i = immaginiDi(sp_)) {
            // A desktop theme that has the icon gives the base style's. The bare
            // fallback theme, all a desktop without a theme of its own names, holds
            // programs' own icons, not these: asking it would parse its whole index.
            const QString tema = QIcon::themeName();
            if (!tema.isEmpty() && tema != QIcon::fallbackThemeName() &&
                QIcon::hasThemeIcon(QLatin1String(i->tema)))
                return {};
            radice += QLatin1String(i->radice);
            for (int lato : i->lati)
                if (lato > 0)
                    lati << lato;
        } else {
            return {};
        }
        QIcon icona;
        QList<QSize> dichiarati;
        for (int lato : lati) {
            const QPixmap immagine = leggiPng(radice + QStringLiteral("-%1.png").arg(lato));
            if (immagine.isNull())
                return {};
            icona.addPixmap(immagine);
            dichiarati << QSize(lato, lato);
        }
        // The base style names each picture by the square it is for, as a 16 by 14 one for 16.
        if (!estensione(sp_))
            lati_ = dichiarati;
        return icona;
    }
    QPointer<QStyle> base_;
    QStyle::StandardPixmap sp_;
    // The option's direction picks the picture; the widget may be gone when it is drawn.
    std::optional<QStyleOption> opt_;
    std::optional<QIcon> icona_;
    QList<QSize> lati_; // the sizes the base style gives the pictures read here
};

class Stile : public QProxyStyle {
public:
    explicit Stile(QStyle* base) : QProxyStyle(base) {}
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* opt, const QWidget* w) const override {
        if (estensione(sp) || immaginiDi(sp))
            return QIcon(new IconaDifferita(baseStyle(), sp, opt));
        return QProxyStyle::standardIcon(sp, opt, w);
    }
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                       const QWidget* w) const override {
        // A group box's frame as the Fusion style draws it, its picture read as the PNG it is.
        if (pe == PE_FrameGroupBox && opt && baseStyle()->name() == u"fusion") {
            if (!cornice_) {
                cornice_ = leggiPng(
                    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
                if (mezzoUniforme(cornice_->toImage(), 6))
                    centro_ = cornice_->copy(cornice_->rect().marginsRemoved(QMargins(6, 6, 6, 6)));
            }
            if (!cornice_->isNull()) {
                constexpr int kMargine = 3;
                const auto* box = qobject_cast<const QGroupBox*>(w);
                const int sopra =
                    box && !box->isCheckable() && box->title().isEmpty()
                        ? kMargine
                        : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), opt->fontMetrics.height()) +
                              kMargine;
                const QRect cornice = opt->rect.adjusted(0, sopra, 0, 0);
                const QMargins margini(6, 6, 6, 6);
                const QRect mezzo = cornice.marginsRemoved(margini);
                if (!centro_ || mezzo.isEmpty()) {
                    qDrawBorderPixmap(p, cornice, margini, *cornice_);
                    return;
                }
                // The middle of the picture is one colour: laid as tiles it looks as stretched,
                // and a tall box's middle is copied rather than scaled. The edges stay as drawn.
                p->save();
                p->setClipRegion(QRegion(cornice).subtracted(QRegion(mezzo)), Qt::IntersectClip);
                qDrawBorderPixmap(p, cornice, margini, *cornice_);
                p->restore();
                p->drawTiledPixmap(mezzo, *centro_);
                return;
            }
        }
        // A line edit's frame, antialiased, as the base style draws it: drawn once per
        // size and look, then copied to every box of that size.
        if (pe == PE_FrameLineEdit && opt && p && baseStyle()->name() == u"fusion" && !opt->rect.isEmpty() &&
            opt->rect.width() <= 512 && opt->rect.height() <= 128) {
            p->drawPixmap(opt->rect.topLeft(),
                          corniceCasella(*opt, p->device() ? p->device()->devicePixelRatioF() : 1.0, w));
            return;
        }
        QProxyStyle::drawPrimitive(pe, opt, p, w);
    }

private:
    QPixmap corniceCasella(const QStyleOption& opt, qreal dpr, const QWidget* w) const {
        const QPalette& tavolozza = opt.palette;
        const ChiaveCornice chiave{opt.rect.width(),
                                   opt.rect.height(),
                                   dpr,
                                   static_cast<unsigned>(opt.state),
                                   tavolozza.color(QPalette::Window).rgba(),
                                   tavolozza.color(QPalette::Highlight).rgba(),
                                   tavolozza.color(QPalette::Base).rgba()};
        if (const auto trovata = cornici_.find(chiave); trovata != cornici_.end())
            return trovata->second;
        QPixmap immagine(opt.rect.size() * dpr);
        immagine.setDevicePixelRatio(dpr);
        immagine.fill(Qt::transparent);
        {
            QPainter pittore(&immagine);
            // Copies by value: an option has no virtual destructor to delete it through.
            QStyleOptionFrame cornice;
            QStyleOption semplice;
            QStyleOption* copia = &semplice;
            if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(&opt)) {
                cornice = *f;
                copia = &cornice;
            } else {
                semplice = opt;
            }
            copia->rect.moveTopLeft(QPoint(0, 0));
            QProxyStyle::drawPrimitive(PE_FrameLineEdit, copia, &pittore, w);
        }
        if (cornici_.size() >= 64)
            cornici_.clear();
        return cornici_.emplace(chiave, immagine).first->second;
    }

    mutable std::optional<QPixmap> cornice_;
    mutable std::optional<QPixmap> centro_; // its middle, when one colour (mezzoUniforme)
    // Size, pixel ratio, state and the colours the frame is drawn from.
    using ChiaveCornice = std::tuple<int, int, qreal, unsigned, QRgb, QRgb, QRgb>;
    mutable std::map<ChiaveCornice, QPixmap> cornici_;
};

} // namespace

QStyle* StileAvvio(QStyle* base) {
    return new Stile(base);
}

void InstallaStileAvvio() {
    QStyle* attuale = QApplication::style();
    if (!attuale || dynamic_cast<Stile*>(attuale))
        return;
    // The proxy takes the style over as its child, so the application does not
    // delete it when the proxy replaces it.
    QApplication::setStyle(StileAvvio(attuale));
}

} // namespace ZumaroCommonModule
