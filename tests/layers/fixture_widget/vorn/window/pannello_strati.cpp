// A panel shows and hides its own rows: not a calculation.
void PannelloStrati::mostra(int u) {
    materiale_[u]->setHidden(!materiale_[u]->isHidden());
}
