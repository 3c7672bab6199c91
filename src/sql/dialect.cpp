#include "sql/dialect.hpp"

namespace brelmix::sql {

const Dialect& DialectOf(Engine engine) {
  switch (engine) {
    case Engine::Jet: return JetDialect();
    case Engine::Server: return ServerDialect();
  }
  return UnnamedEngineDialect();
}

}  // namespace brelmix::sql
