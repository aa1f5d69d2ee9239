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
} // namespace vorn::window
