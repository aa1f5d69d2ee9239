// A second reader under each name, a direct conversion, and what is fine.
std::optional<double> parseNumber(const QString& text) {
    return runtime::parseNumber(text.toStdString());
}
[[nodiscard]] std::optional<double> LeggiNumeroTesto(std::string_view testo);
double spessore(const QString& t) {
    return t.toDouble();
}
float banda(const std::string& t) {
    return std::stof(t);
}
double densita(const QVariant& v) {
    return v.toDouble(&ok);
} // allowed: a stored number
bool parseBlocco(const QString& riga);      // not a number
const auto v = runtime::parseNumber(testo); // the one reader
