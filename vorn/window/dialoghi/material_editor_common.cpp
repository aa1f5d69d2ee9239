#include "vorn/window/dialoghi/material_editor_common.h"
#include "righe/vorn.h"

#include "vorn/rules/material_store.h"
#include "vorn/window/comuni/finestra_principale.h"
#include "vorn/window/comuni/material_lists.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/dialoghi/form2.h"

#include "platform/ui/messagebox.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace vorn::window::materiali {

using namespace services;

namespace {

const QColor kBluScuro(22, 37, 75);

} // namespace

QString withColon(const QString& s) {
    return s.endsWith(u':') ? s : s + u':';
}

void setUpEditorWindow(QWidget& editor, const QString& nome, const QString& titolo) {
    editor.setObjectName(nome);
    editor.setAttribute(Qt::WA_DeleteOnClose);
    editor.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    editor.setWindowTitle(titolo);
    QPalette blu = editor.palette();
    blu.setColor(QPalette::Text, kBluScuro);
    editor.setPalette(blu);
}

QLabel* boldLabel(const char* testo, QWidget* parent, const QFont& grassetto) {
    auto* l = new QLabel(QString::fromUtf8(testo), parent);
    l->setFont(grassetto);
    return l;
}

QLineEdit* textBox(QWidget* parent, int maxLength, const char* testo) {
    auto* e = new QLineEdit(QString::fromUtf8(testo), parent);
    e->setMaxLength(maxLength);
    return e;
}

int addLabelledRows(QGridLayout* griglia, int riga,
                    std::initializer_list<std::pair<QLabel*, QLineEdit*>> coppie, int larghezza) {
    for (const auto& [l, e] : coppie) {
        griglia->addWidget(l, riga, 0);
        griglia->addWidget(e, riga, 1);
        if (larghezza > 0)
            e->setFixedWidth(larghezza);
        ++riga;
    }
    return riga;
}

void regoleNumeri(std::initializer_list<RegolaNumero> regole) {
    for (const auto& [casella, didascalia, intervallo] : regole) {
        QString nome = ui::boxName(didascalia->text());
        if (nome.startsWith(QStringLiteral("* ")))
            nome = nome.mid(2);
        ui::setBoxRule(casella, nome, intervallo);
    }
}

QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* annulla) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(annulla);
    return buttons;
}

QString fieldText(const DbRecord& record, const QString& colonna) {
    const auto it = record.find(colonna);
    if (it == record.end() || it->second.isNull())
        return {};
    bool ok = false;
    const double d = it->second.toDouble(&ok);
    return it->second.typeId() == QMetaType::QString || !ok ? it->second.toString() : formatGeneral(d);
}

void clearZeroBoxes(std::initializer_list<QLineEdit*> caselle) {
    for (QLineEdit* e : caselle) {
        const auto v = runtime::parseNumber(e->text().trimmed().toStdString());
        if (!v || *v == 0)
            e->clear();
    }
}

int leftTripleBox(const QObject* watched, const QEvent* event, const std::array<QLineEdit*, 3>& terna) {
    if (event->type() != QEvent::FocusOut)
        return -1;
    for (std::size_t i = 0; i < terna.size(); ++i)
        if (watched == terna[i])
            return static_cast<int>(i);
    return -1;
}

void applyTripleRule(const std::array<QLineEdit*, 3>& terna, int lasciata, Terna (*relazione)(int, Terna)) {
    // A number the box left does not take stays as typed and computes no other box:
    // OK then refuses it by its own name.
    if (lasciata >= 0 && lasciata < 3) {
        const QLineEdit* box = terna[static_cast<std::size_t>(lasciata)];
        const auto range = ui::boxRange(box);
        if (!box->text().trimmed().isEmpty() && range && !ui::checkNumber(QString(), box->text(), *range))
            return;
    }
    const Terna prima{terna[0]->text(), terna[1]->text(), terna[2]->text()};
    const Terna dopo = relazione(lasciata, prima);
    if (dopo.a != prima.a)
        terna[0]->setText(dopo.a);
    if (dopo.b != prima.b)
        terna[1]->setText(dopo.b);
    if (dopo.c != prima.c)
        terna[2]->setText(dopo.c);
}

QLineEdit* numberedBox(int numero, std::initializer_list<std::pair<int, QLineEdit*>> caselle) {
    for (const auto& [n, e] : caselle)
        if (n == numero)
            return e;
    return nullptr;
}

QString refusalText(const MessageTable& m, const Rifiuto& r) {
    QString testo = m(r.messaggio);
    // Only the structural check lists the missing values (row 348).
    if (r.messaggio == riga::kDatiObbligatoriMancanti) {
        testo += u':';
        for (int riga : r.mancanti)
            testo += QStringLiteral("\n- ") + m(riga);
    } else if (!r.dettaglio.isEmpty()) {
        testo += u'\n' + r.dettaglio;
    }
    return testo;
}

void showRefusal(QWidget* editor, const MessageTable& m, const Rifiuto& r, QLineEdit* casella) {
    if (casella)
        casella->setFocus();
    ui::msgCritical(refusalText(m, r), editor);
}

bool saveMaterial(Form2& f2, const MessageTable& m, QWidget* editor, QLineEdit* casellaNome,
                  Famiglia famiglia, Azione azione, const Campi& campi) {
    FinestraPrincipale& principale = f2.principale();
    const QString nome = campi.front().second.toString();
    const QString vecchio = f2.materialeMostrato();
    const EsitoDb esito =
        azione == Azione::Nuovo
            ? aggiungiMateriale(PercorsoMateriali(), famiglia, campi)
            : modificaMateriale(PercorsoMateriali(), famiglia, vecchio, campi,
                                f2.MaterialeLetto.isEmpty() ? std::nullopt
                                                            : std::optional<QVariantList>(f2.MaterialeLetto));
    switch (esito.esito) {
    case Esito::Fatto:
        break;
    case Esito::Duplicato:
        casellaNome->setFocus();
        ui::msgCritical(m(riga::kEsisteGiaMaterialeQuesto), editor);
        return false;
    case Esito::NonTrovato:
        ui::msgCritical(testoNonTrovato(m, vecchio, famiglia), editor);
        return false;
    case Esito::Errore:
        ui::msgCritical(m(riga::kDatiNonValidiMateriale) + u'\n' + esito.errore, editor);
        return false;
    case Esito::Cambiato:
        // Never written over another program's change: back to the list read again, or keep editing.
        if (ui::msgBox(m(riga::kMaterialeCambiato), ui::MsgButtons::YesNo, ui::MsgIcon::Exclamation,
                       ui::kProductTitle, editor) == ui::MsgResult::Yes) {
            returnWithoutSaving(f2, famiglia);
            editor->close();
        }
        return false;
    }
    principale.materialiCambiati(famiglia, azione == Azione::Nuovo ? QString() : vecchio, nome);
    f2.ritornoDallEditor(tabella(famiglia), nome);
    return true;
}

void returnWithoutSaving(Form2& f2, Famiglia famiglia) {
    f2.ritornoDallEditor(tabella(famiglia), f2.materialeMostrato());
}

} // namespace vorn::window::materiali
