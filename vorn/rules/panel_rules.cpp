#include "vorn/rules/panel_rules.h"

#include "platform/runtime/rounding.h"
#include "vorn/models/composite_wall.h"
#include "vorn/rules/numbers.h"

#include <cmath>
#include <limits>

namespace vorn::rules {

namespace {
const QString kVetrate = QStringLiteral("vetrate");

bool lonePunctuation(const QString& text) {
    return text == u"," || text == u".";
}
} // namespace

KeywordLists keywordFilter(const std::vector<MaterialKeyword>& table, const QString& chosen,
                           const QString& all, const QString& general, bool generalPass) {
    KeywordLists out;
    for (const auto& m : table)
        if (chosen == all || (m.keyword && *m.keyword == chosen))
            out.keywordPass << m.name;
    if (!generalPass || chosen == all || chosen == kVetrate)
        return out;
    for (const auto& m : table)
        if (m.keyword && *m.keyword == general)
            out.generalPass << m.name;
    return out;
}

std::optional<QString> componentCountCorrection(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("1");
    const auto v = runtime::parseNumber(text.toStdString());
    if (!v)
        return std::nullopt;
    const auto n = runtime::toInt16(*v);
    if (n && *n > 9)
        return QStringLiteral("9 ");
    return std::nullopt;
}

bool displayFieldRejects(const QString& text) {
    if (text.isEmpty() || lonePunctuation(text))
        return false;
    return !runtime::parseNumber(text.toStdString()).has_value();
}

AreaStep areaFieldChange(const QString& text, bool dashAllowed) {
    if (text.isEmpty() || lonePunctuation(text))
        return AreaStep::Ignore;
    if (dashAllowed && text == u"-")
        return AreaStep::Check;
    return runtime::parseNumber(text.toStdString()) ? AreaStep::Check : AreaStep::Empty;
}

AreaShare areaShare(std::optional<double> total, const std::vector<std::optional<double>>& componentAreas,
                    const QString& prefix, runtime::NumberLanguage language) {
    AreaShare out;
    if (!total)
        return out;
    std::vector<std::optional<double>> areas; // nothing: a small element without area
    areas.reserve(componentAreas.size());
    for (const auto& a : componentAreas)
        areas.push_back(a ? std::optional<double>(std::abs(*a)) : std::nullopt);
    const auto share = models::VerificaAreaComponenti(*total, areas);
    if (!share)
        return out;
    out.computed = true;
    out.AreaElemento = std::abs(*total);
    for (const auto& a : areas)
        out.AreeComponenti.push_back(a.value_or(0.0));
    out.PercentualeAreaComponenti = share->PercentualeAreaComponenti;
    out.caption = prefix +
                  QString::fromStdString(runtime::formatValue(out.PercentualeAreaComponenti, 1, language)) +
                  u'%';
    out.red = share->piena;
    return out;
}

std::optional<int> seaCavitySum(const std::vector<QString>& texts) {
    std::vector<std::optional<double>> numbers;
    for (const QString& t : texts) {
        if (t.isEmpty()) {
            // Counted from here: -1, unless an earlier layer is out of range.
            numbers.emplace_back();
            break;
        }
        const auto v = runtime::parseNumber(t.toStdString());
        if (!v)
            return std::nullopt;
        numbers.emplace_back(*v);
    }
    return seaCavitySum(numbers);
}

std::optional<int> seaCavitySum(const std::vector<std::optional<double>>& thicknesses) {
    std::int32_t sum = 0;
    for (const auto& t : thicknesses) {
        if (!t)
            return -1;
        const auto n = runtime::toInt16(*t);
        if (!n)
            return std::nullopt;
        sum += *n;
    }
    return sum;
}

DepthFollowUp seaDepthFollowUp(const QString& depthText, int sum) {
    const auto depth = runtime::parseSingle(depthText.toStdString());
    return seaDepthFollowUp(!depthText.isEmpty() && depth ? std::optional<double>(*depth) : std::nullopt,
                            sum);
}

DepthFollowUp seaDepthFollowUp(std::optional<double> depthValue, int sum) {
    DepthFollowUp out;
    if (sum < 0)
        return out;
    // A depth beyond a single's range is read as none.
    const std::optional<float> depth =
        depthValue && std::abs(*depthValue) <= static_cast<double>(std::numeric_limits<float>::max())
            ? std::optional<float>(static_cast<float>(*depthValue))
            : std::nullopt;
    if (depth) {
        if (*depth < static_cast<float>(sum))
            out.newDepth = QString::number(sum);
        out.recompute = true;
        return out;
    }
    // An empty depth, or one that cannot be read, takes the layers' sum.
    if (sum > 0) {
        out.newDepth = QString::number(sum);
        out.recompute = true;
    }
    return out;
}

DepthFollowUp seaDepthOnLeave(const QString& depthText, int sum) {
    return seaDepthFollowUp(depthText, sum);
}

std::vector<std::pair<CavityRow, int>> seaCavityLayout(int kind) {
    using R = CavityRow;
    switch (kind) {
    case 1:
        return {{R::Fibre0, 0}};
    case 2:
        return {{R::Fibre0, 0}, {R::Mass0, 1}};
    case 3:
        return {{R::Mass0, 0}, {R::Fibre0, 2}, {R::Mass1, 3}};
    case 4:
        return {{R::Fibre0, 0}, {R::Mass0, 1}, {R::Fibre1, 3}};
    case 5:
        return {{R::Fibre0, 0}, {R::Mass0, 1}, {R::Fibre1, 3}, {R::Mass1, 4}};
    case 6:
        return {{R::Fibre0, 0}, {R::Mass0, 1}, {R::Fibre1, 3}, {R::Mass1, 4}, {R::Fibre2, 6}};
    default:
        return {};
    }
}

} // namespace vorn::rules
