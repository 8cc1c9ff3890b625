// The record rules and their cross-checks, one unit per record group. Each works on the current line and the
// record buffers of the run and records its findings through GravaCritica; none stops at its first finding.
#pragma once

#include "validation/framework/contexto.h"

namespace quivelar {

// registros10_11.cpp
// The type-10 header; false cancels the run (the rule has shown its message).
[[nodiscard]] bool ValidaRegistro10(ContextoValidacao& ctx);
void ValidaRegistro11(ContextoValidacao& ctx);

// registro50.cpp
void ValidaRegistro50(ContextoValidacao& ctx);

// registros51_53.cpp
void ValidaRegistro51(ContextoValidacao& ctx);
void ConfereRegistro51(ContextoValidacao& ctx);
void ValidaRegistro53(ContextoValidacao& ctx);
void ConfereRegistro53(ContextoValidacao& ctx);

// registros54_56.cpp
void ValidaRegistro54(ContextoValidacao& ctx);
void ConfereRegistro54(ContextoValidacao& ctx);
// Items numbered up to 990 only: the others name no product.
void ConfereProduto54(ContextoValidacao& ctx);
void ValidaRegistro55(ContextoValidacao& ctx);
void ValidaRegistro56(ContextoValidacao& ctx);

// registro60m.cpp, registro60a.cpp, registro60r.cpp
// The 60M rule also sets `dia_sem_movimento`, which spares the day its match with the 60A records.
void ValidaRegistro60M(ContextoValidacao& ctx);
void Confere60MCom60A(ContextoValidacao& ctx);
void ValidaRegistro60A(ContextoValidacao& ctx);
// The 60M records read before it only.
void Confere60ACom60M(ContextoValidacao& ctx);
void ValidaRegistro60R(ContextoValidacao& ctx);
void Confere60RCom75(ContextoValidacao& ctx);

// registro61.cpp
void ValidaRegistro61(ContextoValidacao& ctx);

// registros70_71.cpp
void ValidaRegistro70(ContextoValidacao& ctx);
void ValidaRegistro71(ContextoValidacao& ctx);
void Confere71Com70(ContextoValidacao& ctx);

// registros74_75.cpp
void ValidaRegistro74(ContextoValidacao& ctx);
void Confere74Com75(ContextoValidacao& ctx);
void ValidaRegistro75(ContextoValidacao& ctx);
// The product of the type-75 record: true when no record of type 54, 60R or 74 read before it used it (the
// G1 rule: no type-54 record), and true when no type-77 record names it. The driver combines the answers
// into `sem_uso`, which rejects the record.
[[nodiscard]] bool Confere75Usado(const ContextoValidacao& ctx);
[[nodiscard]] bool Confere75Com77(const ContextoValidacao& ctx);
void Confere75NaoUsado(ContextoValidacao& ctx, bool sem_uso);

// registros76_77.cpp
void ValidaRegistro76(ContextoValidacao& ctx);
void ValidaRegistro77(ContextoValidacao& ctx);

// registros85_88.cpp
void ValidaRegistro85(ContextoValidacao& ctx);
void Confere85Com86(ContextoValidacao& ctx);
void ValidaRegistro86(ContextoValidacao& ctx);
void Confere86Com85(ContextoValidacao& ctx);
void Confere86Com75(ContextoValidacao& ctx);
void ValidaRegistro88(ContextoValidacao& ctx);
void MarcaRegistro88(ContextoValidacao& ctx);
void Confere88Com54(ContextoValidacao& ctx);

// registro90.cpp
// The first type-90 record; reads and judges every remaining line itself.
void ValidaRegistro90(ContextoValidacao& ctx);

} // namespace quivelar
