/*
 * Builds fixed-layout records by placing text at 1-based columns through ConstrutorRegistro.
 * Records that belong to a parent copy its key columns with Colunas rather than repeating the
 * values, so changing a value in a parent builder carries into its dependents. Changing a column
 * in a parent's layout means changing the source columns its dependents read. Dependent builders
 * take the parent as text, so the parent has to be turned into a string before they are called.
 */
#include "support/documentos_teste.h"

namespace quivelar::teste {

namespace {

// Column `coluna` is 1-based. A text shorter than the range gives a shorter view, and a column
// beyond its end throws std::out_of_range. The view points into `linha`, so that text must outlive
// its use.
std::string_view Colunas(std::string_view linha, int coluna, int largura) {
    return linha.substr(static_cast<std::size_t>(coluna - 1), static_cast<std::size_t>(largura));
}

} // namespace

ConstrutorRegistro Nota50Valida(std::string_view numero) {
    return ConstrutorRegistro("50")
        .Em(3, kCNPJParte)
        .Em(17, kIEParte)
        .Em(31, "20261110")
        .Em(39, "TV")
        .Em(41, "01")
        .Em(43, "1  ")
        .Em(46, numero)
        .Em(52, "5102")
        .Em(56, "P")
        .Em(57, "0000000010000")
        .Em(70, "0000000010000")
        .Em(83, "0000000001700")
        .Em(96, "0000000000000")
        .Em(109, "0000000000000")
        .Em(122, "1700")
        .Em(126, "N");
}

ConstrutorRegistro Ipi51De(const std::string& nota) {
    // Columns 3-40 of the invoice (CNPJ, IE, date, "TV") are copied whole. Columns 41-42 and 56
    // are left out, and the rest are picked one by one, so series 43, number 46, CFOP 52 and total
    // 57 move to 41, 44, 50 and 54.
    return ConstrutorRegistro("51")
        .Em(3, Colunas(nota, 3, 38))
        .Em(41, Colunas(nota, 43, 3))
        .Em(44, Colunas(nota, 46, 6))
        .Em(50, Colunas(nota, 52, 4))
        .Em(54, Colunas(nota, 57, 13))
        .Em(67, "0000000000500")
        .Em(80, "0000000000000")
        .Em(93, "0000000000000")
        .Em(126, Colunas(nota, 126, 1));
}

ConstrutorRegistro ST53De(const std::string& nota) {
    // The invoice's columns 3-56 run to the end of its CFOP and column 56, so the 53 keeps the
    // invoice's key through column 56 in one piece.
    return ConstrutorRegistro("53")
        .Em(3, Colunas(nota, 3, 54))
        .Em(57, "0000000012000")
        .Em(70, "0000000000340")
        .Em(83, "0000000000000")
        .Em(96, Colunas(nota, 126, 1));
}

ConstrutorRegistro Item54De(const std::string& nota, std::string_view item, std::string_view produto) {
    // Only the CNPJ (columns 3-16) is copied from the start; the IE, date and state are skipped.
    // Model, series, number and CFOP follow one by one, and the rate comes from the invoice's
    // columns 122-125.
    return ConstrutorRegistro("54")
        .Em(3, Colunas(nota, 3, 14))
        .Em(17, Colunas(nota, 41, 2))
        .Em(19, Colunas(nota, 43, 3))
        .Em(22, Colunas(nota, 46, 6))
        .Em(28, Colunas(nota, 52, 4))
        .Em(32, "000")
        .Em(35, item)
        .Em(38, produto)
        .Em(52, "00000001000")
        .Em(63, "000000010000")
        .Em(75, "000000000000")
        .Em(87, "000000010000")
        .Em(99, "000000000000")
        .Em(111, "000000000000")
        .Em(123, Colunas(nota, 122, 4));
}

ConstrutorRegistro Veiculo56De(const std::string& item) {
    // The item's columns 3-51 hold its whole key up to the item number, so the vehicle data stays
    // tied to that one item.
    return ConstrutorRegistro("56")
        .Em(3, Colunas(item, 3, 49))
        .Em(52, "1")
        .Em(53, kCNPJInformante)
        .Em(67, "0500")
        .Em(71, "9BWZZZ377VT004251");
}

ConstrutorRegistro Produto75Valido(std::string_view codigo) {
    return ConstrutorRegistro("75")
        .Em(3, "20261101")
        .Em(11, "20261130")
        .Em(19, codigo)
        .Em(33, "84713012")
        .Em(41, "PRODUTO DE TESTE")
        .Em(94, "UN")
        .Em(100, "00500")
        .Em(105, "1700")
        .Em(109, "00000")
        .Em(114, "0000000000000");
}

ConstrutorRegistro Conhecimento70Valido(std::string_view numero) {
    return ConstrutorRegistro("70")
        .Em(3, kCNPJParte)
        .Em(17, kIEParte)
        .Em(31, "20261110")
        .Em(39, "TV")
        .Em(41, "08")
        .Em(43, "U")
        .Em(46, numero)
        .Em(52, "5352")
        .Em(56, "0000000010000")
        .Em(69, "00000000010000")
        .Em(83, "00000000001700")
        .Em(97, "00000000000000")
        .Em(111, "00000000000000")
        .Em(125, "1N");
}

ConstrutorRegistro Carga71De(const std::string& conhecimento) {
    // Columns 3-51 of the bill of lading are its key as written by Conhecimento70Valido, from the
    // CNPJ to the CFOP.
    return ConstrutorRegistro("71")
        .Em(3, Colunas(conhecimento, 3, 49))
        .Em(52, "SP")
        .Em(54, kCNPJSP)
        .Em(68, kIESP)
        .Em(82, "20261105")
        .Em(90, "55")
        .Em(92, "1  ")
        .Em(95, "000456")
        .Em(101, "00000000010000");
}

ConstrutorRegistro Inventario74Valido(std::string_view codigo) {
    return ConstrutorRegistro("74")
        .Em(3, "20261031")
        .Em(11, codigo)
        .Em(25, "0000000001000")
        .Em(38, "0000000010000")
        .Em(51, "1")
        .Em(52, "00000000000000");
}

ConstrutorRegistro Nota76Valida() {
    // One literal fills columns 31-59 in a single call.
    return ConstrutorRegistro("76")
        .Em(3, kCNPJParte)
        .Em(17, kIEParte)
        .Em(31, "21U   00000001235301120261110")
        .Em(60, "TV")
        .Em(62, "0000000010000")
        .Em(75, "0000000010000")
        .Em(88, "000000002500")
        .Em(100, "000000000000")
        .Em(112, "000000000000")
        .Em(124, "25N");
}

ConstrutorRegistro Servico77De(const std::string& nota, std::string_view codigo) {
    // The service item copies the communication invoice's CNPJ and its columns 31-51.
    return ConstrutorRegistro("77")
        .Em(3, Colunas(nota, 3, 14))
        .Em(17, Colunas(nota, 31, 21))
        .Em(38, "001")
        .Em(41, codigo)
        .Em(52, "0000000001000")
        .Em(65, "000000010000")
        .Em(77, "000000000000")
        .Em(89, "000000010000")
        .Em(101, "25")
        .Em(103, kCNPJInformante)
        .Em(117, "4130000001");
}

ConstrutorRegistro Guia55Valida() {
    return ConstrutorRegistro("55")
        .Em(3, kCNPJInformante)
        .Em(17, kIESP)
        .Em(31, "20261110")
        .Em(39, "TV")
        .Em(41, "SP")
        .Em(43, "001")
        .Em(46, "0001")
        .Em(50, "12345678901234567890")
        .Em(70, "0000000001000")
        .Em(83, "20261110")
        .Em(91, "112026")
        .Em(97, "CONVENIO ICMS 142/18");
}

ConstrutorRegistro Exportacao85Valida(char natureza, std::string_view registro) {
    // The `natureza` character is written alone at column 22, right before the 12-column
    // `registro`, which is placed at column 23.
    return ConstrutorRegistro("85")
        .Em(3, "26000000001")
        .Em(14, "20261110")
        .Em(22, std::string(1, natureza))
        .Em(23, registro)
        .Em(35, "20261110")
        .Em(43, "0000000000000001")
        .Em(59, "20261110")
        .Em(67, "01")
        .Em(69, "0249")
        .Em(73, "20261110")
        .Em(81, "20261110")
        .Em(89, "000123")
        .Em(95, "20261110")
        .Em(103, "01")
        .Em(105, "1  ");
}

ConstrutorRegistro Remessa86De(const std::string& exportacao, std::string_view produto) {
    // Columns 23-34 of the export hold `registro`, so the shipment follows whichever registration
    // the export was built with.
    return ConstrutorRegistro("86")
        .Em(3, Colunas(exportacao, 23, 12))
        .Em(15, "20261105")
        .Em(23, kCNPJParte)
        .Em(37, kIEParte)
        .Em(51, "TV")
        .Em(53, "000456")
        .Em(59, "20261105")
        .Em(67, "01")
        .Em(69, "1  ")
        .Em(72, produto)
        .Em(86, "00000001000")
        .Em(97, "000000010000")
        .Em(109, "000000010000")
        .Em(121, "1");
}

ConstrutorRegistro ItemEcf88De(const std::string& item) {
    // The item's key, columns 3-51, goes to column 6, after the "ECF" marker.
    return ConstrutorRegistro("88").Em(3, "ECF").Em(6, Colunas(item, 3, 49)).Em(55, "BE091234567890123456");
}

} // namespace quivelar::teste
