// clDocumento's late-bound registration: the data of a table and the chart are taken as
// any value (the member itself tells a value of the wrong kind); the table's headings,
// masks and total row, the heading's level and the page's orientation may be omitted.
#include "documents/documents_registration.hpp"

namespace brelmix {

using automation::opt;

void registerDocumentoMembers(automation::Members<clDocumento>& m) {
  m.method(u"Titulo", &clDocumento::Titulo, u"texto", opt(u"nivel", int16_t{1}));
  m.method(u"Parrafo", &clDocumento::Parrafo, u"texto");
  m.method(u"Tabla", &clDocumento::Tabla, u"datos", opt(u"titulos", u""), opt(u"formatos", u""),
           opt(u"filaTotal", false));
  m.method(u"Grafico", &clDocumento::Grafico, u"grafico");
  m.method(u"SaltoPagina", &clDocumento::SaltoPagina, opt(u"apaisado", false));
  m.method(u"Guardar", &clDocumento::Guardar, u"ruta");
  m.property(u"Apaisado", &clDocumento::Apaisado, &clDocumento::Apaisado);
  m.readOnly(u"Paginas", &clDocumento::Paginas);
  m.document(documentoDocs());
}

}  // namespace brelmix
