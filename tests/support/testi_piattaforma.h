#pragma once
// The platform layers' texts (office, data, file steps, typed input, the
// templates' fixed texts) back to their built-in English when the scope ends:
// a case that loads a language leaves the next case of the same binary as it
// would find a process of its own.

#include "platform/dao/dao.h"
#include "platform/office/fixedtexts.h"
#include "platform/office/package.h"
#include "platform/runtime/file_error.h"
#include "platform/ui/inputs.h"

namespace testsupport {

inline void azzeraTestiPiattaforma() {
    office::setReasonTexts({});
    office::setFixedTexts({});
    dao::setReasonTexts({});
    runtime::setFileStepTexts({});
    ui::setInputTexts({});
}

class TestiPiattaforma {
public:
    TestiPiattaforma() = default;
    ~TestiPiattaforma() { azzeraTestiPiattaforma(); }
    TestiPiattaforma(const TestiPiattaforma&) = delete;
    TestiPiattaforma& operator=(const TestiPiattaforma&) = delete;
};

} // namespace testsupport
