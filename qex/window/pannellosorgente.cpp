#include "qex/window/pannellosorgente.h"
#include "platform/runtime/numbers.h"
#include "qex/window/righe_lingua.h"
#include "righe/qex.h"

#include "common/pictures.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "qex/window/formsorgente.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qex::window {

namespace {

constexpr std::array<const char*, 21> kBande{"50",   "63",   "80",   "100",  "125",  "160",  "200",
                                             "250",  "315",  "400",  "500",  "630",  "800",  "1000",
                                             "1250", "1600", "2000", "2500", "3150", "4000", "5000"};

} // namespace

GraficoSorgenteWidget::GraficoSorgenteWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setMinimumSize(300, 150);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void GraficoSorgenteWidget::Disegna(const GraficoSorgente& g) {
    grafico_ = g;
    disegnato_ = true;
    update();
}

void GraficoSorgenteWidget::Pulisci() {
    grafico_ = {};
    disegnato_ = false;
    update();
}

void GraficoSorgenteWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width() - 1, h = height() - 1;
    auto punto = [&](double x, double y) { return QPointF(x / 20.0 * w, h - y / 90.0 * h); };
    if (!disegnato_)
        return;
    p.setPen(QPen(QColor(224, 224, 224), 1));
    for (int x : kGrigliaVerticale)
        p.drawLine(punto(x, 0), punto(x, 100));
    p.setPen(QPen(QColor(233, 233, 233), 1));
    for (int y : kGrigliaOrizzontale)
        p.drawLine(punto(0, y), punto(20, y));
    const QColor curva(169, 3, 132);
    p.setPen(QPen(curva, 1));
    for (std::size_t i = 1; i < grafico_.punti.size(); ++i)
        p.drawLine(punto(grafico_.punti[i - 1].banda, grafico_.punti[i - 1].y),
                   punto(grafico_.punti[i].banda, grafico_.punti[i].y));
    p.setPen(QPen(curva, 3, Qt::SolidLine, Qt::RoundCap));
    for (const auto& q : grafico_.punti)
        p.drawPoint(punto(q.banda, q.y));
}

QString PannelloSorgente::M(int n, const char* italiano) const {
    const QString t = host_.Messaggi(n);
    return t.isEmpty() ? QString::fromUtf8(italiano) : t;
}

PannelloSorgente::PannelloSorgente(SourceLibraryHost& host, bool gestione)
    : QDialog(host.Finestra()), host_(host) {
    // No close box: the window's own buttons close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* radice = new QHBoxLayout(this);

    auto* sinistra = new QVBoxLayout;
    Label1 = new QLabel(M(riga::kSorgenteRumore, "Sorgente di rumore"), this);
    ListViewSorgenti = new QTreeWidget(this);
    ListViewSorgenti->setObjectName(QStringLiteral("ListViewSorgenti"));
    ListViewSorgenti->setHeaderHidden(true);
    ListViewSorgenti->setRootIsDecorated(false);
    ListViewSorgenti->setColumnCount(1);
    ListViewSorgenti->setMinimumWidth(420);
    // Long names scroll sideways rather than lose their end.
    ListViewSorgenti->setTextElideMode(Qt::ElideNone);
    ListViewSorgenti->header()->setStretchLastSection(false);
    ListViewSorgenti->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Label2 = new QLabel(M(riga::kImmagine, "Immagine"), this);
    ImageSorgente = new QLabel(this);
    ImageSorgente->setObjectName(QStringLiteral("ImageSorgente"));
    ImageSorgente->setFrameShape(QFrame::Box);
    ImageSorgente->setScaledContents(true);
    ImageSorgente->setFixedSize(160, 120);
    sinistra->addWidget(Label1);
    sinistra->addWidget(ListViewSorgenti, 1);
    sinistra->addWidget(Label2);
    sinistra->addWidget(ImageSorgente);
    radice->addLayout(sinistra);

    auto* destra = new QVBoxLayout;
    FrameCaratteristicheAcustiche =
        new QGroupBox(M(riga::kCaratteristicheAcustiche, "Caratteristiche acustiche"), this);
    auto* f = new QVBoxLayout(FrameCaratteristicheAcustiche);
    LabelNomeSorgente = new QLabel(this);
    LabelNomeSorgente->setObjectName(QStringLiteral("LabelNomeSorgente"));
    LabelNomeSorgente->setWordWrap(true);
    QFont grassetto = LabelNomeSorgente->font();
    grassetto.setBold(true);
    LabelNomeSorgente->setFont(grassetto);
    f->addWidget(LabelNomeSorgente);
    LabelTipoSorgente = new QLabel(this);
    f->addWidget(LabelTipoSorgente);
    LabelTipoSorgente->setHidden(!gestione);
    auto* riga = new QHBoxLayout;
    Label3 = new QLabel(QStringLiteral("LpA [dB(A)]:"), this);
    LabelLpA = new QLabel(this);
    LabelLpA->setObjectName(QStringLiteral("LabelLpA"));
    riga->addWidget(Label3);
    riga->addWidget(LabelLpA);
    riga->addStretch();
    f->addLayout(riga);

    auto* bande = new QGridLayout;
    bande->setHorizontalSpacing(4);
    for (int r = 0; r < 3; ++r) {
        auto* l32 = new QLabel(M(riga::kFrequenzaHz, "Frequenza [Hz]"), this);
        auto* l33 = new QLabel(QStringLiteral("Lp [dB]"), this);
        Label32.set(r + 3, l32);
        Label33.set(r + 3, l33);
        bande->addWidget(l32, 2 * r, 0);
        bande->addWidget(l33, 2 * r + 1, 0);
        for (int c = 0; c < 7; ++c) {
            const int k = 7 * r + c;
            auto* freq = new QLabel(QString::fromLatin1(kBande[static_cast<std::size_t>(k)]), this);
            freq->setAlignment(Qt::AlignCenter);
            auto* box = new QLineEdit(this);
            box->setReadOnly(true);
            box->setAlignment(Qt::AlignCenter);
            box->setFixedWidth(52);
            Label36.set(k, freq);
            Text1.set(k, box);
            bande->addWidget(freq, 2 * r, c + 1);
            bande->addWidget(box, 2 * r + 1, c + 1);
        }
    }
    f->addLayout(bande);

    auto* grafico = new QGridLayout;
    Label8 = new QLabel(QStringLiteral("[dB]"), this);
    Label10.set(3, new QLabel(QStringLiteral("max"), this));
    Label10.set(4, new QLabel(QStringLiteral("min"), this));
    Picture1 = new GraficoSorgenteWidget(this);
    auto* scala = new QVBoxLayout;
    scala->addWidget(Label8);
    scala->addWidget(Label10[3]);
    scala->addStretch();
    scala->addWidget(Label10[4]);
    scala->addSpacing(12);
    grafico->addLayout(scala, 0, 0);
    grafico->addWidget(Picture1, 0, 1);
    auto* assi = new QHBoxLayout;
    // "63", "500", "4000" stand under their grid lines (x = 1, 10, 19 of 20).
    Label10.set(6, new QLabel(QStringLiteral("63"), this));
    Label10.set(5, new QLabel(QStringLiteral("500"), this));
    Label10.set(1, new QLabel(QStringLiteral("4000"), this));
    assi->addSpacing(4);
    assi->addWidget(Label10[6]);
    assi->addStretch(9);
    assi->addWidget(Label10[5]);
    assi->addStretch(9);
    assi->addWidget(Label10[1]);
    grafico->addLayout(assi, 1, 1);
    Label10.set(2, new QLabel(M(riga::kFrequenzaHz, "Frequenza [Hz]"), this));
    Label10[2]->setAlignment(Qt::AlignCenter);
    grafico->addWidget(Label10[2], 2, 1);
    f->addLayout(grafico, 1);
    destra->addWidget(FrameCaratteristicheAcustiche, 1);

    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    const std::array<std::pair<int, const char*>, 4> testi =
        gestione
            ? std::array<std::pair<int, const char*>, 4>{{{riga::kInserisci, "Inserisci"},
                                                          {riga::kModifica, "Modifica"},
                                                          {riga::kElimina, "Elimina"},
                                                          {riga::kChiudi, "Chiudi"}}}
            : std::array<std::pair<int, const char*>, 4>{
                  {{riga::kSeleziona, "Seleziona"}, {0, nullptr}, {riga::kAnnulla, "Annulla"}, {0, nullptr}}};
    for (int i = 0; i < 4; ++i) {
        if (!testi[static_cast<std::size_t>(i)].second)
            continue;
        auto* b = new QPushButton(
            M(testi[static_cast<std::size_t>(i)].first, testi[static_cast<std::size_t>(i)].second), this);
        b->setMinimumWidth(90);
        CommandScelta.set(i, b);
        bottoni->addWidget(b);
    }
    destra->addLayout(bottoni);
    radice->addLayout(destra, 1);

    connect(ListViewSorgenti, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ListViewSorgentiItemClic(item); });
    // Moving with the keys shows the source too, as a click does.
    connect(ListViewSorgenti, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            ListViewSorgentiItemClic(item);
    });
    resize(980, 560);
}

QString PannelloSorgente::Chiave(const QTreeWidgetItem* item) {
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void PannelloSorgente::Compila(QTreeWidget* lista, const ClassSorgentiLista& sorgenti,
                               std::optional<bool> interne) {
    lista->clear();
    for (const auto& [chiave, s] : sorgenti) {
        if (interne && s.GetSorgenteInterna() != *interne)
            continue;
        auto* item = new QTreeWidgetItem(lista, QStringList{s.GetNomeSorgente()});
        item->setData(0, Qt::UserRole, s.GetNomeSorgente());
        item->setToolTip(0, s.GetNomeSorgente());
    }
}

void PannelloSorgente::ListViewSorgentiItemClic(QTreeWidgetItem* item) {
    const ClassSorgente* s = host_.GetSorgenteSelezionata(Chiave(item));
    if (!s)
        return;
    const ClassSorgente copia = *s;
    ChiaveMostrata = Chiave(item);
    LabelNomeSorgente->setText(copia.GetNomeSorgente());
    LabelTipoSorgente->setText(copia.GetSorgenteInterna() ? M(riga::kSorgenteInterna, "Sorgente interna")
                                                          : M(riga::kSorgenteEsterna, "Sorgente esterna"));
    LabelLpA->setText(ui::singleText(copia.GetLpA()));
    for (int k = 0; k <= 20; ++k)
        Text1[k]->setText(ui::singleText(copia.GetLp(k)));
    (void)MostraImmagineSorgente(ImageSorgente, &copia);
    SorgenteMostrata(copia);
    AggiornaGrafico();
}

void PannelloSorgente::SorgenteMostrata(const ClassSorgente&) {}

QString PannelloSorgente::livelloBanda(int k) const {
    return Text1.contains(k) ? Text1[k]->text() : QString();
}

void PannelloSorgente::AggiornaGrafico() {
    std::array<float, 21> v{};
    for (int k = 0; k <= 20; ++k) {
        const auto x = runtime::parseSingle(Text1[k]->text().toStdString());
        v[static_cast<std::size_t>(k)] = x ? *x : 0.0f;
    }
    const GraficoSorgente g = CalcolaGraficoSorgente(v);
    Label10[3]->setText(ui::formatNumber(g.max, "###,#0"));
    Label10[4]->setText(ui::formatNumber(g.min, "###,#0"));
    Picture1->Disegna(g);
}

void PannelloSorgente::SelezionaPrimo() {
    if (ListViewSorgenti->topLevelItemCount() == 0)
        return;
    auto* primo = ListViewSorgenti->topLevelItem(0);
    ListViewSorgenti->setCurrentItem(primo);
    ListViewSorgentiItemClic(primo);
}

void PannelloSorgente::RimuoviSelezionato() {
    auto* item = ListViewSorgenti->currentItem();
    if (!item)
        return;
    const int p = ListViewSorgenti->indexOfTopLevelItem(item) + 1;
    {
        const QSignalBlocker blocco(ListViewSorgenti);
        delete item;
    }
    const int c = ListViewSorgenti->topLevelItemCount();
    if (c == 0)
        return;
    auto* nuovo =
        (0 < p && p < c) ? ListViewSorgenti->topLevelItem(p - 1) : ListViewSorgenti->topLevelItem(0);
    {
        const QSignalBlocker blocco(ListViewSorgenti);
        ListViewSorgenti->setCurrentItem(nuovo);
    }
    ListViewSorgentiItemClic(nuovo);
}

FormGestioneSorgente::FormGestioneSorgente(SourceLibraryHost& host) : PannelloSorgente(host, true) {
    setObjectName(QStringLiteral("FormGestioneSorgente"));
    setWindowTitle(QStringLiteral("ZUMAROpro - ") +
                   M(riga::kGestioneSorgenti, "Gestione sorgenti di rumore"));
    for (const auto& [i, b] : CommandScelta)
        connect(b, &QPushButton::clicked, this, [this, i] { CommandScelta_Click(i); });
}

void FormGestioneSorgente::SorgenteMostrata(const ClassSorgente& s) {
    ClassSorgenteSelezionata = s;
    CommandScelta[1]->setEnabled(s.GetModifica());
    CommandScelta[2]->setEnabled(s.GetModifica());
}

void FormGestioneSorgente::CommandScelta_Click(int index) {
    switch (index) {
    case 0:
    case 1: {
        FormSorgente editor(host_, this);
        editor.Tag = index == 0 ? QStringLiteral("0") : QStringLiteral("1");
        if (index == 1)
            editor.SetClassSorgenteCorrente(ClassSorgenteSelezionata);
        host_.Modale(editor);
        if (editor.Salvata) {
            // The list follows the library: a modified source leaves its place for the saved one, last.
            if (index == 1)
                RimuoviSelezionato();
            auto* item =
                new QTreeWidgetItem(ListViewSorgenti, QStringList{editor.Salvata->GetNomeSorgente()});
            item->setData(0, Qt::UserRole, editor.Salvata->GetNomeSorgente());
        }
        break;
    }
    case 2:
        EliminaSorgente();
        break;
    case 3:
        accept();
        break;
    default:
        break;
    }
}

void FormGestioneSorgente::EliminaSorgente() {
    if (!host_.Archivio().Aperto()) {
        ui::msgCritical(
            M(riga::kDatabaseSorgentiSonoreNonDisponibile, "Database delle sorgenti non disponibile."), this);
        return;
    }
    const QString chiave = Chiave(ListViewSorgenti->currentItem());
    if (chiave.isEmpty())
        return; // nothing selected: nothing to delete
    if (ui::msgBox(M(riga::kEliminareSorgente, "Eliminare la sorgente") + QLatin1Char(' ') + chiave +
                       QStringLiteral(" ?"),
                   ui::MsgButtons::YesNo, ui::MsgIcon::None, ui::kProductTitle, this) != ui::MsgResult::Yes)
        return;
    const auto esito = host_.Archivio().Elimina(chiave);
    if (!esito) {
        ui::msgCritical(M(riga::kImpossibileEliminareSorgente, "Impossibile eliminare la sorgente:") +
                            QStringLiteral("\r\n") + esito.error(),
                        this);
        return;
    }
    if (*esito == ArchivioSorgenti::Esito::NonTrovato) {
        ui::msgCritical(M(riga::kSorgenteNonTrovataDatabase, "Sorgente non trovata nel database."), this);
        return;
    }
    host_.DeleteSorgenteSelezionata(chiave);
    RimuoviSelezionato();
}

FormSceltaSorgente::FormSceltaSorgente(SourceLibraryHost& host) : PannelloSorgente(host, false) {
    setObjectName(QStringLiteral("FormSceltaSorgente"));
    setWindowTitle(QStringLiteral("ZUMAROpro - ") +
                   M(riga::kSceltaSorgenteRumore, "Scelta sorgente di rumore"));
    for (const auto& [i, b] : CommandScelta)
        connect(b, &QPushButton::clicked, this, [this, i] { CommandScelta_Click(i); });
    connect(ListViewSorgenti, &QTreeWidget::itemDoubleClicked, this, [this] { CommandScelta_Click(0); });
}

void FormSceltaSorgente::CommandScelta_Click(int index) {
    if (index == 0) {
        ScriviSorgenteNelCalcolo();
        accept();
    } else if (index == 2) {
        reject();
    }
}

void FormSceltaSorgente::ScriviSorgenteNelCalcolo() {
    const ClassSorgente* s = host_.GetSorgenteSelezionata(Chiave(ListViewSorgenti->currentItem()));
    if (s)
        host_.ScriviSorgenteNelCalcolo(*s);
}

} // namespace qex::window
