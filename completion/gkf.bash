# bash completion for gkf: the commands, then each command's options and, for
# its operands, .gkf files where it reads one and any file where it writes
# one; font files for --kerning. Installed as
# share/bash-completion/completions/gkf; stands alone, so it may also be
# sourced without the bash-completion package.

# Adds to COMPREPLY the folders and, with extensions given, only the files
# ending in one of them (any case), otherwise every file, that start with $1;
# marked as file names so that bash quotes them and puts a slash after a
# folder.
_gkf_files()
{
    local word=$1 path extension
    shift
    compopt -o filenames 2>/dev/null
    while IFS= read -r path; do
        if [[ -d $path || $# -eq 0 ]]; then
            COMPREPLY+=("$path")
            continue
        fi
        for extension in "$@"; do
            if [[ ${path,,} == *."$extension" ]]; then
                COMPREPLY+=("$path")
                break
            fi
        done
    done < <(compgen -f -- "$word")
}

_gkf()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        mapfile -t COMPREPLY < <(compgen -W 'check info texture render export --help --version' -- "$cur")
        return
    fi

    local command=${COMP_WORDS[1]} options='--help --version'
    case $command in
        info) options='--json --help --version' ;;
        export) options='--format --json --kerning --help --version' ;;
        render) options='--kerning --help --version' ;;
        check) options='--fit --help --version' ;;
        texture) ;;
        *) return ;;
    esac

    # Which operand the word is: options may stand anywhere, up to a lone
    # "--"; the word after an option that takes a value is that value.
    local word operand=0 after_dashes=false value_of=
    for word in "${COMP_WORDS[@]:2:COMP_CWORD-2}"; do
        if [[ -n $value_of ]]; then
            value_of=
        elif ! $after_dashes && [[ $word == -- ]]; then
            after_dashes=true
        elif ! $after_dashes && [[ $word == --format || $word == --kerning ]]; then
            value_of=$word
        elif $after_dashes || [[ $word != --?* ]]; then
            operand=$((operand + 1))
        fi
    done
    case $value_of in
        --format)
            mapfile -t COMPREPLY < <(compgen -W 'text xml binary json' -- "$cur")
            return
            ;;
        --kerning)
            _gkf_files "$cur" ttf otf ttc  # the source font, as glyphkiln takes it
            return
            ;;
    esac
    if ! $after_dashes && [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi

    case $command:$operand in
        check:* | *:0) _gkf_files "$cur" gkf ;;  # the files read
        render:1) ;;                              # the TEXT
        texture:1 | render:2 | export:1) _gkf_files "$cur" ;;  # the file written
    esac
}

complete -F _gkf gkf
