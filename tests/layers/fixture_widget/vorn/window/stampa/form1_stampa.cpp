// The answer is the menu entry's enabled state, so that must be current before the call.
bool puoStampare(const Form1& f) {
    return f.menu.at(QStringLiteral("mnuFileEsportaWord"))->isEnabled();
}
