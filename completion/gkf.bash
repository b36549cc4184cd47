# bash completion for gkf: the commands, then each command's options and, for
# its operands, .gkf files where it reads one and any file where it writes
# one. Installed as share/bash-completion/completions/gkf; stands alone, so it
# may also be sourced without the bash-completion package.

# Adds to COMPREPLY the folders and, with an extension given, only the files
# ending in it (any case), otherwise every file, that start with $1; marked as
# file names so that bash quotes them and puts a slash after a folder.
_gkf_files()
{
    local word=$1 extension=${2-} path
    compopt -o filenames 2>/dev/null
    while IFS= read -r path; do
        if [[ -d $path || -z $extension || ${path,,} == *."$extension" ]]; then
            COMPREPLY+=("$path")
        fi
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
        export) options='--format --json --help --version' ;;
        check) options='--fit --help --version' ;;
        texture | render) ;;
        *) return ;;
    esac

    # Which operand the word is: options may stand anywhere, up to a lone
    # "--"; the word after an option that takes a value is that value.
    local word operand=0 after_dashes=false is_value=false
    for word in "${COMP_WORDS[@]:2:COMP_CWORD-2}"; do
        if $is_value; then
            is_value=false
        elif ! $after_dashes && [[ $word == -- ]]; then
            after_dashes=true
        elif ! $after_dashes && [[ $word == --format ]]; then
            is_value=true
        elif $after_dashes || [[ $word != --?* ]]; then
            operand=$((operand + 1))
        fi
    done
    if $is_value; then
        mapfile -t COMPREPLY < <(compgen -W 'text xml binary json' -- "$cur")
        return
    fi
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
