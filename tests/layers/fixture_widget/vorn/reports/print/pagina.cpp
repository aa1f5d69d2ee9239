// Calls riga() only while w and all its ancestors are shown; w must not be null.
void Pagina::legenda(const QWidget* w) {
    if (w->isVisible())
        riga();
}
