// Repeated-record checks and the loaders that the pre-read runs to fill the key indexes of later
// cross-checks.
#pragma once

#include "validation/framework/contexto.h"

namespace quivelar {

// The key of a type-50 record in the invoice index.
[[nodiscard]] ChaveIndice ChaveDoRegistro50(Geracao geracao, const Registro& r);
// The current type-50 record, in `registro50`, with its key as the reading stage prepared it.
void Confere50Repetido(ContextoValidacao& ctx);
// The current 60M record, in `registro60m`, with its key as the reading stage prepared it.
void Confere60MRepetido(ContextoValidacao& ctx);
void Confere70Repetido(ContextoValidacao& ctx);
// Makes room at once for the records these checks will enter, counted by the pre-read, so that their
// indexes and stores never grow while the file is read.
void ReservaRepetidos(IndicesValidacao& indices, std::size_t registros50, std::size_t registros60m,
                      std::size_t registros70);

// Loaders: each enters record `r`, read from line `linha`, in its index, for a run of `geracao`. The pre-read
// of a half of the file loads into indexes of its own.
void Carrega60A(Geracao geracao, IndicesValidacao& indices, const Registro& r, std::int32_t linha);
void Carrega75(Geracao geracao, IndicesValidacao& indices, const Registro& r, std::int32_t linha);
void Carrega77(Geracao geracao, IndicesValidacao& indices, const Registro& r, std::int32_t linha);
void Carrega85(Geracao geracao, IndicesValidacao& indices, const Registro& r, std::int32_t linha);
void Carrega86(Geracao geracao, IndicesValidacao& indices, const Registro& r, std::int32_t linha);
void Carrega88(Geracao geracao, IndicesValidacao& indices, const Registro& r, std::int32_t linha);

} // namespace quivelar
