// A Qt adaptor is a second reader too: callers hand the one reader text.toStdString().
std::expected<double, runtime::ParseError> parseNumber(const QString& text) {
    return runtime::parseNumber(text.toStdString());
}
