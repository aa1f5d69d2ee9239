"""The list of known exceptions a layer check reads: one "<file> <what, as written>" a line,
after "#" its reason; a line whose exception is gone fails the check too, so the list only shrinks."""


def leggi(percorso, ragione_richiesta=False):
    """{(file, what): "list:line"}, or a message naming a line without its reason."""
    voci = {}
    if not percorso.exists():
        return voci, None
    for numero, riga in enumerate(percorso.read_text(encoding="utf-8").splitlines(), start=1):
        voce, _, ragione = riga.partition("#")
        voce = voce.strip()
        if not voce:
            continue
        if ragione_richiesta and not ragione.strip():
            return voci, f"{percorso.name}:{numero}: no reason given"
        file, cosa = voce.split(None, 1)
        voci[(file, cosa)] = f"{percorso.name}:{numero}"
    return voci, None


def superate(voci, viste, verbo):
    """A line for each exception no longer met, in the list's order."""
    return [f"{dove}: {chiave[0]} {verbo} {chiave[1]}: remove the line"
            for chiave, dove in sorted(voci.items(), key=lambda kv: kv[1]) if chiave not in viste]
