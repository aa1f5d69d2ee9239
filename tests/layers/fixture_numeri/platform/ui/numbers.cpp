std::expected<double, runtime::ParseError> parseNumber(const QString& text) {
    return runtime::parseNumber(text.toStdString());
}
