// Takes modello from a menu entry's check mark, but spessore from documento.
void Form1::salva() {
    p.modello = menu.at(QStringLiteral("Mod_appro"))->isChecked();
    p.spessore = documento.spessore();
}
