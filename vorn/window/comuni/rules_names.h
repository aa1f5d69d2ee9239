#pragma once
// The rules' and the document's names the window code uses unqualified, brought into the window's
// namespace once so its many handlers read as before.

#include "vorn/documento/documento.h"
#include "vorn/rules/catalogue.h"
#include "vorn/rules/keyword_lists.h"
#include "vorn/rules/layer_records.h"
#include "vorn/rules/material_catalogue.h"
#include "vorn/rules/message_table.h"
#include "vorn/rules/program_version.h"
#include "vorn/rules/relation_checks.h"
#include "vorn/rules/window_texts.h"

namespace vorn::window {

using documento::DocumentoElemento;
using documento::ElementoScelto;
using documento::MisureElemento;
using documento::registraElemento;
using documento::SceltaComposta;
using documento::StatoRisultati;
using documento::TipoElemento;
using documento::TotaliElemento;
using documento::ValoriElemento;

using rules::boolField;
using rules::DbRecord;
using rules::keywordJoins;
using rules::kMinimumMessageRows;
using rules::kVersionMajor;
using rules::kVersionMinor;
using rules::kVersionRevision;
using rules::LayerSet;
using rules::LayerSets;
using rules::MessageTable;
using rules::numberField;
using rules::sortedInsertPosition;
using rules::StratoFibroso;
using rules::StratoFibrosoSEA;
using rules::StratoMateriale;
using rules::StratoResiliente;
using rules::StratoSEA;
using rules::textField;
using rules::toStratoFibroso;
using rules::toStratoFibrosoSEA;
using rules::toStratoMateriale;
using rules::toStratoResiliente;
using rules::toStratoSEA;
namespace catalogo = rules::catalogo;
namespace col = rules::col;
namespace texts = rules::texts;
namespace verifiche = rules::verifiche;

} // namespace vorn::window

// The window's own material lists sit beside the rules' material records.
namespace vorn::window::materiali {
using namespace vorn::rules::materiali;
}
