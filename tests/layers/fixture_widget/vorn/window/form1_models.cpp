// A calculation's input built from what the widgets show.
void Form1::datiParete() {
    for (int u = 0; u < 5; ++u)
        if (!materiale_[u]->isHidden()) // isChecked() in a comment is no read
            d.strati.push_back(strato(u));
    d.banda = Toolbar1[20]->isChecked();
    d.strati = documento.strati(); // the document's state: fine
}
