// Outside Vorn a window still walks its own boxes: not named.
bool Form1::calcola() {
    return ui::checkBoxes(this, this) && !Check1->isChecked();
}
