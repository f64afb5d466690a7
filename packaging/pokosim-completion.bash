# bash completion for pokosim
#
# The options are read from pokosim's own --help (and `pokosim SUBCOMMAND
# --help`), so that the completion follows the program; only the values that
# can be listed are written here.

_pokosim() {
    local cur prev words cword
    _init_completion || return

    local word subcommand=""
    for word in "${words[@]:1:cword-1}"; do
        case $word in
            border | sweep)
                subcommand=$word
                break
                ;;
        esac
    done

    case $prev in
        -f | --format)
            mapfile -t COMPREPLY < <(compgen -W 'table csv json jsonl' -- "$cur")
            return
            ;;
        --type)
            mapfile -t COMPREPLY < <(compgen -W 'cr cash' -- "$cur")
            return
            ;;
        --method)
            mapfile -t COMPREPLY < <(compgen -W 'spin event' -- "$cur")
            return
            ;;
        --plot-value)
            mapfile -t COMPREPLY < <(compgen -W 'per_day per_hour' -- "$cur")
            return
            ;;
        -o | --output | --config | --summary | --jackpots | --bands | --plot)
            _filedir
            return
            ;;
        -h | --help | -V | --version | --history | --print-config) ;;
        -*)
            # Every other option takes a number or a premise text.
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_parse_help "$1" "${subcommand:+$subcommand }--help")" -- "$cur")
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
    elif [[ -z $subcommand ]]; then
        mapfile -t COMPREPLY < <(compgen -W 'border sweep' -- "$cur")
    fi
} &&
    complete -F _pokosim pokosim
