#include "platform/ui/mnemonics.h"

#include <QAction>
#include <QActionEvent>
#include <QEvent>
#include <QHash>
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
QList<qsizetype> candidates(const QString& plain) {
    QList<qsizetype> order;
    const auto usable = [&](qsizetype i) {
        // A literal "&&" is two characters of the caption but no candidate.
        return plain[i].isLetterOrNumber() && !(i > 0 && plain[i - 1] == u'&');
    };
    for (qsizetype i = 0; i < plain.size(); ++i)
        if (usable(i) && (i == 0 || !plain[i - 1].isLetterOrNumber()))
            order.append(i);
    for (qsizetype i = 0; i < plain.size(); ++i)
        if (usable(i) && !order.contains(i))
            order.append(i);
    return order;
}

// One letter per caption, each letter once: a caption whose letters are all taken
// moves an earlier one to another of its letters (augmenting paths), so a menu
// whose last item has only common letters still gets every one assigned.
struct Assignment {
    const QList<QString>& plain;
    QList<QList<qsizetype>> options;
    QHash<QChar, int> owner; // letter -> caption, -1 for a caption's own mnemonic
    bool place(int i, QSet<QChar>& seen) {
        // A free letter first, in order of preference; only then move another caption.
        for (qsizetype pos : options[i]) {
            const QChar key = plain[i][pos].toUpper();
            if (!owner.contains(key)) {
                owner.insert(key, i);
                return true;
            }
        }
        for (qsizetype pos : options[i]) {
            const QChar key = plain[i][pos].toUpper();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            const int other = owner.value(key);
            if (other >= 0 && other != i && place(other, seen)) {
                owner[key] = i;
                return true;
            }
        }
        return false;
    }
};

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
    QList<QString> plain(captions.size());
    Assignment a{plain, QList<QList<qsizetype>>(captions.size()), {}};
    QList<int> pending;
    // Captions that bring their own unique mnemonic keep it.
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar key = mnemonicOf(out[i]);
        if (!key.isNull() && !a.owner.contains(key)) {
            a.owner.insert(key, -1);
        } else {
            plain[i] = withoutMnemonic(out[i]);
            a.options[i] = candidates(plain[i]);
            pending.append(static_cast<int>(i));
        }
    }
    for (int i : pending) {
        QSet<QChar> seen;
        a.place(i, seen);
    }
    for (int i : pending)
        out[i] = plain[i];
    for (auto it = a.owner.constBegin(); it != a.owner.constEnd(); ++it) {
        if (it.value() < 0)
            continue;
        const int i = it.value();
        for (qsizetype pos : a.options[i])
            if (plain[i][pos].toUpper() == it.key()) {
                out[i] = plain[i].left(pos) + u'&' + plain[i].mid(pos);
                break;
            }
    }
    return out;
}

void keepMnemonics(QMenuBar* bar) {
    auto* keeper = new MnemonicKeeper(bar);
    keeper->watch(bar);
}

} // namespace ui
