# bash completion for pokosim
#
# The options and the choice lists are read from pokosim's own --help (and
# `pokosim SUBCOMMAND --help`), so that the completion follows the program;
# only what the help does not say is written here.

# The texts of a choice premise, from the lists under --help ("--eigyo  1 確変中持玉,
# 2 オール無制限, ..." and the lines that carry on below it).
_pokosim_choices() {
    "$1" --help 2>/dev/null | awk -v option="$2" '
        $1 == option { on = 1; sub(/^ *[^ ]+ +/, ""); }
        on && /^ *[0-9]/ {
            n = split($0, items, ",");
            for (i = 1; i <= n; i++) {
                item = items[i];
                sub(/^ *[0-9]+ +/, "", item);
                sub(/ +$/, "", item);
                if (item != "") print item;
            }
            next;
        }
        { on = 0 }'
}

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
        --limiter | --giveup)
            # A number, or no limit at all.
            mapfile -t COMPREPLY < <(compgen -W '無制限' -- "$cur")
            return
            ;;
        --eigyo | --timeservice | --hakokisei)
            local IFS=$'\n'
            mapfile -t COMPREPLY < <(compgen -W "$(_pokosim_choices "$1" "$prev")" -- "$cur")
            return
            ;;
        --plot)
            _filedir '@(png|svg)'
            return
            ;;
        -o | --output | --config | --summary | --jackpots | --bands)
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
        # A subcommand takes the program's options besides its own, but not
        # those it refuses.
        local options refused=""
        options=$(_parse_help "$1")
        case $subcommand in
            border) refused='--players --history --jackpots --bands --plot --plot-size' ;;
            sweep) refused='--players --history --jackpots --bands' ;;
        esac
        if [[ -n $subcommand ]]; then
            options+=$'\n'$(_parse_help "$1" "$subcommand --help")
            for word in $refused; do
                options=$(grep -vx -- "$word" <<<"$options")
            done
        fi
        mapfile -t COMPREPLY < <(compgen -W "$(sort -u <<<"$options")" -- "$cur")
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
    elif [[ -z $subcommand ]]; then
        mapfile -t COMPREPLY < <(compgen -W 'border sweep' -- "$cur")
    fi
} &&
    complete -F _pokosim pokosim
