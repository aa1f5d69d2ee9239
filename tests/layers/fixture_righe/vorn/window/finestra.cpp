// Each way of reading a message row by number, once, and the forms that are fine.
namespace vorn::window {
void f() {
    setWindowTitle(m(12));
    Label1->setText(st.Messaggi(riga::kApriProgetto));
    chiedi(M(34, "Italiano"));
    box(m(vetro ? 277 : 278));
    r.messaggio = 213;
    testo(m(riga::kDatiLab + i));
    box(st.Messaggi(124 + i));
}
constexpr int kMsgNonNumero = 444;
// Wrappers of the file: a row handed on to a reader, directly or through another wrapper.
QString Finestra::nome(int n) const {
    return st.Messaggi(n);
}
void g() {
    auto metri = [&](int a, int b) { return nome(a) + " " + M(b, "m"); };
    auto cella = [&](int r) { return foglio.cella(r); };
    box(nome(102));
    box(metri(112, 113 + i));
    box(nome(vetro ? 5 : 6));
    box(nome(riga::kNome) + metri(riga::kLato, riga::kAltezza) + cella(4));
}
} // namespace vorn::window
