// The document seam: no PDF writer in the core library. A toolkit installs one
// (brelmix::qt); until then saving a document fails in the library's regime.
#include "brelmix/Documents.hpp"

#include "brelmix/Error.hpp"
#include "runtime/thread_seam.hpp"

namespace brelmix {

DocumentWriter::~DocumentWriter() = default;

namespace {

class NoDocumentWriter final : public DocumentWriter {
 public:
  int32_t writePdf(const Document&, FileStream&) override {
    raise(errInvalidCall, u"No hay un escritor de documentos PDF instalado");
  }
};

using Seam = rt::detail::ThreadSeam<DocumentWriter, NoDocumentWriter>;

}  // namespace

namespace platform {
DocumentWriter& documentWriter() { return Seam::current(); }
void setDocumentWriter(std::shared_ptr<DocumentWriter> writer) { Seam::install(std::move(writer)); }
}  // namespace platform

}  // namespace brelmix
