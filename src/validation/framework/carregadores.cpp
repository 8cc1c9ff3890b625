// The loaders of the pre-read: the records that others refer to from anywhere in the file (60A, 75, 77, 85,
// 86, 88 ECF) are entered in their indexes before the first record is judged. Only the first record of each
// key is entered. A loader does nothing in a generation that does not know its index.
#include "validation/framework/duplicados.h"

namespace quivelar {

namespace {

// Enters `chave` with a new store record of `campos` from line `linha` as its payload, unless the key is
// present.
template <class Campos>
void Carrega(IndiceChaves& indice, ArmazemRegistros<Campos>& armazem, std::string_view chave,
             const Campos& campos, std::int32_t linha) {
    const InsercaoChave insercao = InsereChave(indice, chave);
    if (!insercao.presente) insercao.carga = GravaArmazem(armazem, campos, linha, 0);
}

} // namespace

void Carrega60A(Geracao geracao, IndicesValidacao& indices, const Registro& r, std::int32_t linha) {
    if (geracao == Geracao::G1) return;
    const InsercaoChave insercao = InsereChave(indices.indice60a, ChaveEquipamentoDia(geracao, r));
    if (!insercao.presente) insercao.carga = linha;
}

void Carrega75(Geracao, IndicesValidacao& indices, const Registro& r, std::int32_t linha) {
    Carrega(indices.indice75, indices.armazem75, r.Campo(19, 14),
            Produto75{CampoFixo<8>(r.Campo(3, 8)), CampoFixo<8>(r.Campo(11, 8))}, linha);
}

void Carrega77(Geracao geracao, IndicesValidacao& indices, const Registro& r, std::int32_t linha) {
    if (geracao != Geracao::G4 && geracao != Geracao::G3) return;
    const std::string_view codigo = r.Campo(41, 11);
    Carrega(indices.indice77, indices.armazem77, codigo, Produto77{CampoFixo<11>(codigo)}, linha);
}

void Carrega85(Geracao geracao, IndicesValidacao& indices, const Registro& r, std::int32_t linha) {
    if (geracao != Geracao::G4) return;
    const std::string_view registro = r.Campo(23, 12);
    Carrega(indices.indice85, indices.armazem85, registro, Exportacao{CampoFixo<12>(registro)}, linha);
}

void Carrega86(Geracao geracao, IndicesValidacao& indices, const Registro& r, std::int32_t linha) {
    if (geracao != Geracao::G4) return;
    const std::string_view registro = r.Campo(3, 12);
    Carrega(indices.indice86, indices.armazem86, registro, Exportacao{CampoFixo<12>(registro)}, linha);
}

void Carrega88(Geracao geracao, IndicesValidacao& indices, const Registro& r, std::int32_t linha) {
    if (geracao == Geracao::G1) return;
    const std::string_view colunas = r.Campo(6, 49);
    Carrega(indices.indice88, indices.armazem88, ChaveItemEcf(colunas), ItemEcf88{}, linha);
    InsereChave(indices.indice88n, ChaveNotaEcf(colunas)).carga = 1;
}

} // namespace quivelar
