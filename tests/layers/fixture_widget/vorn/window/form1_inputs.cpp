// The run's check of the boxes, as the widgets say which take part.
bool Form1::caselleValide() {
    const bool inUso = SSTab1->isTabVisible(2) && SSTab1->isTabEnabled(2);
    if (inUso && !ui::checkBoxes(this))
        return false;
    return checkBoxes(pagina) && !documento::primoRifiuto(documentoElemento); // checkBoxes(x) in a comment
}
