#include "platform/ui/mnemonics.h"

#include <QAction>
#include <QActionEvent>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace ui {

namespace {

// Position of the character after the mnemonic "&", or -1.
qsizetype mnemonicPosition(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i; // a literal ampersand
            continue;
        }
        return caption[i + 1].isLetterOrNumber() ? i + 1 : -1;
    }
    return -1;
}

QString withoutMnemonic(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size() && caption[i + 1] == u'&') {
            out += QStringLiteral("&&");
            ++i;
        } else if (caption[i] != u'&') {
            out += caption[i];
        }
    }
    return out;
}

// Candidates in order of preference: the first letter of each word, then every
// other letter or digit; positions in the caption without its mnemonic.
QString choose(const QString& plain, QSet<QChar>& used) {
    QList<qsizetype> order;
    for (qsizetype i = 0; i < plain.size(); ++i)
        if (plain[i].isLetterOrNumber() && (i == 0 || !plain[i - 1].isLetterOrNumber()))
            order.append(i);
    for (qsizetype i = 0; i < plain.size(); ++i)
        if (plain[i].isLetterOrNumber() && !order.contains(i))
            order.append(i);
    for (qsizetype i : order) {
        // A literal "&&" is two characters of the caption but no candidate.
        if (i > 0 && plain[i - 1] == u'&')
            continue;
        const QChar key = plain[i].toUpper();
        if (used.contains(key))
            continue;
        used.insert(key);
        return plain.left(i) + u'&' + plain.mid(i);
    }
    return plain;
}

class MnemonicKeeper : public QObject {
public:
    explicit MnemonicKeeper(QObject* parent) : QObject(parent) {}

    void watch(QWidget* w) {
        if (watched_.contains(w))
            return;
        watched_.insert(w);
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, this, [this, w] { watched_.remove(w); });
        for (QAction* a : w->actions())
            if (a->menu())
                watch(a->menu());
        assign(w);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::ActionAdded && type != QEvent::ActionChanged)
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (auto* a = static_cast<QActionEvent*>(event)->action(); a && a->menu())
            watch(a->menu());
        assign(w);
        return false;
    }

private:
    void assign(QWidget* w) {
        if (busy_)
            return;
        busy_ = true;
        QList<QAction*> actions;
        QStringList captions;
        for (QAction* a : w->actions()) {
            if (a->isSeparator() || a->text().isEmpty() || !a->isVisible())
                continue;
            actions.append(a);
            captions.append(a->text());
        }
        const QStringList fixed = withMnemonics(captions);
        for (qsizetype i = 0; i < actions.size(); ++i)
            if (fixed[i] != captions[i])
                actions[i]->setText(fixed[i]);
        busy_ = false;
    }

    QSet<QWidget*> watched_;
    bool busy_ = false;
};

} // namespace

QString plainCaption(const QString& caption) {
    QString out = withoutMnemonic(caption);
    out.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return out;
}

QChar mnemonicOf(const QString& caption) {
    const qsizetype p = mnemonicPosition(caption);
    return p < 0 ? QChar() : caption[p].toUpper();
}

QStringList withMnemonics(const QStringList& captions) {
    QStringList out = captions;
    QSet<QChar> used;
    QList<qsizetype> pending;
    // Captions that bring their own unique mnemonic keep it.
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar key = mnemonicOf(out[i]);
        if (!key.isNull() && !used.contains(key))
            used.insert(key);
        else
            pending.append(i);
    }
    for (qsizetype i : pending)
        out[i] = choose(withoutMnemonic(out[i]), used);
    return out;
}

void keepMnemonics(QMenuBar* bar) {
    auto* keeper = new MnemonicKeeper(bar);
    keeper->watch(bar);
}

} // namespace ui
