#include "vorn/window/comuni/stile_avvio.h"

#include "common/pictures.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <optional>

namespace vorn::window {

namespace {

// A picture read in the format given, with no probe of the image plugins.
QPixmap leggiNelFormato(const QString& percorso, const QByteArray& formato) {
    QImageReader lettore(percorso, formato);
    lettore.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(lettore.read());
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
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icona().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icona().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icona().availableSizes(mode, state);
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
    [[nodiscard]] QIcon iconaDaRisorse() const {
        const bool rtl =
            opt_ ? opt_->direction == Qt::RightToLeft : QGuiApplication::layoutDirection() == Qt::RightToLeft;
        QString radice = QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-");
        QList<int> lati{8, 16, 32};
        if (sp_ == QStyle::SP_ToolBarVerticalExtensionButton) {
            radice += u'v';
            lati = {5, 10, 20};
        } else {
            radice += rtl ? QStringLiteral("h-rtl") : QStringLiteral("h");
        }
        QIcon icona;
        for (int lato : lati) {
            const QPixmap immagine = leggiNelFormato(radice + QStringLiteral("-%1.png").arg(lato), "png");
            if (immagine.isNull())
                return {};
            icona.addPixmap(immagine);
        }
        return icona;
    }
    QPointer<QStyle> base_;
    QStyle::StandardPixmap sp_;
    // The option's direction picks the picture; the widget may be gone when it is drawn.
    std::optional<QStyleOption> opt_;
    std::optional<QIcon> icona_;
};

class StileAvvio : public QProxyStyle {
public:
    explicit StileAvvio(QStyle* base) : QProxyStyle(base) {}
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* opt, const QWidget* w) const override {
        if (sp == SP_ToolBarHorizontalExtensionButton || sp == SP_ToolBarVerticalExtensionButton)
            return QIcon(new IconaDifferita(baseStyle(), sp, opt));
        return QProxyStyle::standardIcon(sp, opt, w);
    }
};

} // namespace

QStyle* stileAvvio(QStyle* base) {
    return new StileAvvio(base);
}

void installaStileAvvio() {
    QStyle* attuale = QApplication::style();
    if (!attuale || dynamic_cast<StileAvvio*>(attuale))
        return;
    // The proxy takes the style over as its child, so the application does not
    // delete it when the proxy replaces it.
    QApplication::setStyle(stileAvvio(attuale));
}

QPixmap caricaImmagineNota(const QString& relativo) {
    const QString percorso = ZumaroCommonModule::PercorsoImmagine(relativo);
    if (percorso.isEmpty())
        return {};
    if (QPixmap immagine = leggiNelFormato(percorso, QFileInfo(percorso).suffix().toLower().toLatin1());
        !immagine.isNull())
        return immagine;
    return ZumaroCommonModule::CaricaImmagine(relativo);
}

} // namespace vorn::window
